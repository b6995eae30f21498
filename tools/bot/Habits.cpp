#include "tools/bot/Habits.h"

#include <algorithm>

#include "tools/bot/Bot.h"

namespace {

bool CloseWhatIsInTheWay(Bot& bot) { return bot.Press({"Close"}); }

// Windows and tutorials first, then the errands of the home screen, and only then the battle button.
constexpr bool (*kHabits[])(Bot&) = {
    SitThroughAds,  //
    ReadCards,
    RunTimeRace,
    FightDuel,  //
    AnswerPreLevelWindows,
    FollowTabTutorial,
    ChooseBoosters,
    AnswerOffers,
    AnswerCharacterOffer,
    LookAtTrail,
    ClaimWinnings,
    OpenChests,
    RecoverFromFail,
    UseBoosters,
    Fight,
    CloseWhatIsInTheWay,
    CollectGifts,
    ClaimLoginDay,
    ClaimQuests,
    TendGuns,
    VisitHouses,
    UpgradeCharacter,
    VisitLeague,
    TendHouse,
    StartBattle,
};

}  // namespace

bool FollowHabits(Bot& bot) {
  if (bot.style == PlayStyle::Monkey) return TouchAtRandom(bot);
  return std::ranges::any_of(kHabits, [&](auto habit) { return habit(bot); });
}

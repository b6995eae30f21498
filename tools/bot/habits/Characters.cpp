/*
 * Spends the bot's money on the selected character in two places: in an offer window that is
 * already open, and on a trip from the front screen to the characters tab. Both share one loop,
 * which asks before each tap whether half of the money still covers the price.
 */
#include "core/economy/MoneyController.h"
#include "loadout/characters/CharacterManager.h"
#include "platform/scene/Find.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kFirstShoppingLevel = 4;
constexpr float kPopInSeconds = 0.6f;

// He leaves half of his money for the guns.
bool CanSpareUpgrade(const Bot& bot) {
  const auto* characters = FindInScene<CharacterManager>();
  return bot.Shops() && characters &&
         characters->_moneyController->Money->Value / 2 >= characters->SelectedCharacter()->_UpdatePrice;
}

void UpgradeWhileMoneyLasts(Bot& bot) {
  // Money and price are read anew each round: with 1000 in hand he pays up to 500.
  while (CanSpareUpgrade(bot) && bot.hands.Tap("CharacterDetail/Upgrade", kPopInSeconds)) {
    bot.hands.Wait(kPopInSeconds);
  }
}

}  // namespace

bool AnswerCharacterOffer(Bot& bot) {
  if (!Sight::Pressable("CharacterDetail/Continue")) return false;
  UpgradeWhileMoneyLasts(bot);
  if (Sight::Shown("Upgrade/Video") && bot.WatchVideo("CharacterDetail/Upgrade")) return true;
  return bot.Press({"CharacterDetail/Continue"});
}

bool UpgradeCharacter(Bot& bot) {
  if (bot.Level() < kFirstShoppingLevel || !Sight::Pressable("Front/Battle")) return false;
  // FirstTimeInScene is asked last, so an upgrade he cannot afford does not use up the scene's one
  // visit.
  if (!CanSpareUpgrade(bot) || !bot.FirstTimeInScene("character upgrade")) return false;
  if (!bot.Press({"CharactersTab"})) return false;
  const std::string card = "CharacterList/" + GetInScene<CharacterManager>().SelectedCharacter()->name;
  if (bot.hands.Tap(card, 1)) UpgradeWhileMoneyLasts(bot);
  bot.Press({"BattleTab"});
  return true;
}

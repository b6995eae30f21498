#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr float kRowsSeconds = 1.5f;  // until every row of the quest window is built
constexpr float kFlightSeconds = 3;   // until a reward's icons have landed
constexpr int kSlots = 4;

bool AtHome() { return Sight::Pressable("Front/Battle") != nullptr; }

}  // namespace

bool ClaimLoginDay(Bot& bot) {
  if (!AtHome() || !Sight::Shown("Login/alert") || !bot.FirstTimeInScene("login strip")) return false;
  bot.Press({"Login"});
  if (bot.Press({"LoginWindow/Day*"})) bot.hands.Wait(kFlightSeconds);
  bot.Press({"LoginWindow/Close"});
  return true;
}

bool ClaimQuests(Bot& bot) {
  if (!AtHome() || !Sight::Shown("Quests/alert") || !bot.FirstTimeInScene("quests")) return false;
  bot.Press({"Quests"});
  bot.hands.Wait(kRowsSeconds);
  for (int claims = 0; claims < kSlots && bot.Press({"QuestWindow/Claim"}); ++claims) {
    if (!bot.WatchVideo("QuestRewardWindow/ClaimDouble")) bot.Press({"QuestRewardWindow/Normal/Claim"});
    bot.hands.Wait(kFlightSeconds);
    bot.Press({"QuestRewardWindow/Close"});  // left open by a video that did not show
    bot.hands.Wait(kRowsSeconds);
  }
  // Now and then he trades a claimed quest for a fresh one.
  if (bot.WatchVideo("QuestWindow/NewQuest")) bot.hands.Wait(kFlightSeconds);
  bot.Press({"QuestWindow/Close"});
  return true;
}

/*
 * Visits the league tab from the front screen on every third level since it opened, claims what is
 * ready there and goes back to the battle tab.
 */
#include <optional>

#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "platform/ui/UiControl.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kLevelsBetweenVisits = 3;
constexpr float kRankUpSeconds = 4;  // until its continue button shows

// Levels since the tab opened to him, if it has.
std::optional<int> LevelsInLeague(const Bot& bot) {
  const UiControl* tab = Sight::Pressable("Tabs/LeagueTab");
  if (!tab) return std::nullopt;
  const int levels = bot.Level() - tab->Object().Get<MainMenuButtonAnim>()._unlockLevel;
  // Below the unlock level the difference is negative, which counts as not open.
  return levels >= 0 ? std::optional{levels} : std::nullopt;
}

}  // namespace

bool VisitLeague(Bot& bot) {
  if (!Sight::Pressable("Front/Battle")) return false;
  const std::optional<int> levels = LevelsInLeague(bot);
  // A tab that opens at level 5 is visited at levels 5, 8 and 11, once per scene.
  if (!levels || *levels % kLevelsBetweenVisits != 0 || !bot.FirstTimeInScene("league")) return false;

  bot.Press({"Tabs/LeagueTab"});
  bot.hands.Tap("RankUp/Continue", kRankUpSeconds);
  for (int claims = 0; claims < 4 && bot.Press({"Milestone-*/Claim"}); ++claims) bot.hands.Wait(1);
  bot.hands.Wait(1);
  bot.Press({"Tabs/BattleTab"});
  return true;
}

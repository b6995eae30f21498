/*
 * Presses at most one booster in each call, while the player sits ready in cover, and returns true
 * once it has, so that the habits start over on the next turn. What it has tried is remembered by
 * the bot under the icon's name.
 */
#include "battle/player/PlayerController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiControl.h"
#include "toolkit/health/KRV_Health.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"

namespace {

constexpr float kLookSeconds = 0.3f;

// He knows a booster by the icon on its button.
bool IsWorthPressing(const PlayerController& player, const std::string& icon) {
  // Nothing more is pressed while either of these two is under way.
  if (player._DynamiteActive || player.RedDeadEye) return false;
  // Healing is for a player below full health; any other icon passes.
  return icon != "booster-heal" || player._health->HealthAi() < player._health->Max;
}

}  // namespace

// Each of them once in a level.
bool UseBoosters(Bot& bot) {
  const PlayerController* player = Gunman::ReadyPlayer();
  if (!player) return false;
  for (SceneObject* button : player->_DeadEyeButtonParent->Children()) {
    const std::string& icon = button->Child(0).name;
    if (!button->ActiveInHierarchy() || !IsWorthPressing(*player, icon)) continue;
    // Asked after the other tests because asking marks the booster as used: a heal passed over at
    // full health stays available for later.
    if (!bot.FirstTimeInScene("use " + icon)) continue;
    bot.hands.Tap(button->Get<UiControl>());
    bot.hands.Wait(kLookSeconds);
    return true;
  }
  return false;
}

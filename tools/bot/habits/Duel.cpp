#include "battle/duel/DualController.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiSlider.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr float kPatienceSeconds = 3;
constexpr float kLead = 0.03f;  // of the bar, which the marker covers before the finger lands

}  // namespace

// A reckless player draws too early the first time.
bool FightDuel(Bot& bot) {
  const UiControl* button = Sight::Pressable("Duel/Shoot");
  if (!button) return false;
  const Vec2 point = *Sight::PointOf(*button);
  const Ref<UiSlider> bar = GetInScene<DualController>()._slider;
  const bool fumbles = bot.style == PlayStyle::Reckless && bot.FailsHere() == 0;
  bot.hands.WaitUntil(
      [&] {
        if (fumbles) return bar->Value() > DualController::kBothHitTo + 4 * kLead;
        return bar->Value() > DualController::kWinFrom + kLead &&
               bar->Value() < DualController::kWinTo - kLead;
      },
      kPatienceSeconds);
  bot.hands.TapAt(point);
  return true;
}

bool ReadCards(Bot& bot) { return bot.Press({"Story/Continue", "GotIt"}); }

/*
 * Counts down by frame time, shows the remaining seconds, warns with colour and a pulsing icon
 * near the end, and raises an event at zero. Two flags keep the warning and the event from
 * repeating, and Restart clears both.
 */
#include "levelflow/widgets/Timer.h"

#include <utility>

#include "platform/math/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void Timer::OnEnable() {
  CurrentTimer = ReviveTime;
  // From the first frame it is shown, it reads the time it counts from.
  if (TimeText && CurrentTimer > 0) TimeText->SetText(ToText(ToInt(CurrentTimer)));
}

void Timer::OnFrame() {
  CurrentTimer -= Time::Delta();
  if (CurrentTimer <= 0) {
    // The flag is set before the event is raised, so a listener that calls Restart keeps its
    // reset.
    if (!std::exchange(OnceRun2, true)) Finished();
    return;
  }
  TimeText->SetText(ToText(ToInt(CurrentTimer)));
  if (CurrentTimer <= _MinTimeToChangeColor && !std::exchange(OnceRun, true)) Warn();
}

void Timer::Restart(float seconds) {
  SetReviveTimer(seconds);
  OnceRun2 = false;
  // Without an earlier warning no calm look has been saved, so there is nothing to put back.
  if (!std::exchange(OnceRun, false)) return;
  TimeText->color = _calmText;
  if (!_TimeIcon) return;
  // The pulse is endless and would overwrite the restored scale, so it is stopped first.
  tween::KillAll(_TimeIcon->Object());
  _TimeIcon->Object().SetLocalScale(_calmIconScale);
  _TimeIcon->color = _calmIcon;
}

void Timer::Warn() {
  // The current look has to be saved before it is overwritten, since Restart restores from these
  // fields.
  _calmText = TimeText->color;
  TimeText->color = _color;
  if (!_TimeIcon) return;
  _calmIcon = _TimeIcon->color;
  _calmIconScale = _TimeIcon->Object().LocalScale();
  tween::Scale(_TimeIcon->Object(), _ImageScale, 0.3f).Looped(kEndless, LoopKind::Yoyo);
  _TimeIcon->color = _color;
}

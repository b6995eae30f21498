#include "levelflow/widgets/Timer.h"

#include <utility>

#include "platform/math/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void Timer::OnFrame() {
  CurrentTimer -= Time::Delta();
  if (CurrentTimer <= 0) {
    if (!std::exchange(OnceRun2, true)) Finished();
    return;
  }
  TimeText->SetText(ToText(ToInt(CurrentTimer)));
  if (CurrentTimer <= _MinTimeToChangeColor && !std::exchange(OnceRun, true)) Warn();
}

void Timer::Warn() {
  TimeText->color = _color;
  if (!_TimeIcon) return;
  tween::Scale(_TimeIcon->Object(), _ImageScale, 0.3f).Looped(kEndless, LoopKind::Yoyo);
  _TimeIcon->color = _color;
}

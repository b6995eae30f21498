/*
 * Starts tweens from the component's fields. Every starter goes through `Shaped`, which adds the
 * same delay, easing, loops and events.
 */
#include "toolkit/motion/KRV_Lerp.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kIdentifiers = 90'000'000;

}  // namespace

void KRV_Lerp::LerpFloat() {
  // Each start draws a new name, so pause, rewind and restart address the latest float tween; an
  // earlier one keeps its old name.
  RandomId = Random().Range(0, kIdentifiers);
  Shaped(tween::Field(*this, CurrentFloat, TargetFloat, LerpTime)).Named(ToText(RandomId));
}

void KRV_Lerp::PauseLerpFromID() { tween::PauseAll(ToText(RandomId)); }

void KRV_Lerp::RewindLerp() { tween::RewindAll(ToText(RandomId)); }

void KRV_Lerp::RestartLerp() { tween::RestartAll(ToText(RandomId)); }

// Movements and rotations are given no name, which is why the calls above cannot address them.
void KRV_Lerp::MoveObject() { Shaped(tween::Move(*MoveThisObject, TargetMovePosition, LerpTime)); }

void KRV_Lerp::LocalMoveObject() { Shaped(tween::MoveLocal(*MoveThisObject, TargetMovePosition, LerpTime)); }

void KRV_Lerp::RotateObject() { Shaped(tween::Rotate(*MoveThisObject, TargetMovePosition, LerpTime)); }

void KRV_Lerp::LocalRotateObject() {
  Shaped(tween::RotateLocal(*MoveThisObject, TargetMovePosition, LerpTime));
}

Tween KRV_Lerp::Shaped(const Tween& tween) {
  // The callbacks capture `this`, so the tween is tied to the component that owns them.
  return tween.OwnedBy(*this)
      .Delayed(Delay)
      .Eased(Easy)
      .Looped(LoopTime, Loop)
      .OnStart([this] { Start(); })
      .OnUpdate([this] { Moving(CurrentFloat); })
      .OnPause([this] { Pause(); })
      .OnComplete([this] { Completed(); });
}

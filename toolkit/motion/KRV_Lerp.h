// Tweens a float, or an object's position or rotation, when a wired event tells it to, and reports the
// tween's course through events of its own.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Lerp : public Component {
 public:
  float CurrentFloat = 0;
  float TargetFloat = 0;
  float LerpTime = 0;
  float Delay = 0;
  Ease Easy = Ease::Default;
  LoopKind Loop = LoopKind::Restart;
  int LoopTime = 0;  // passes
  Ref<SceneObject> MoveThisObject;
  Vec3 TargetMovePosition{0};  // or Euler angles, for a rotation
  Event<> Start;
  KRVEventFloat Moving;  // with `CurrentFloat`, whatever is tweened
  Event<> Completed;
  Event<> Pause;
  int RandomId = 0;  // names the last float tween

  void LerpFloat();
  // These three reach the float tween, and never a movement.
  void PauseLerpFromID();
  void RewindLerp();
  void RestartLerp();

  void MoveObject();
  void LocalMoveObject();
  void RotateObject();
  void LocalRotateObject();

  // Nobody can see the copy of `a` that would be tweened, so this only gives `a` back.
  static float LerpFloatRemote(float a, float /*endValue*/, float /*time*/) { return a; }

  void SetMovePosition(Vec3 Value) { TargetMovePosition = Value; }
  void SetCurrenFloat(float Value) { CurrentFloat = Value; }
  void SetTargetFloat(float Value) { TargetFloat = Value; }
  void SetLerpTime(float Value) { LerpTime = Value; }
  void SetDelay(float Value) { Delay = Value; }

 private:
  Tween Shaped(const Tween& tween);
};

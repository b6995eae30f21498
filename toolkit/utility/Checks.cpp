/*
 * Answers two kinds of test through events: a number against a range, and a target's angle and
 * distance against limits, where the last answer is remembered so that only a change is reported.
 */
#include "toolkit/utility/Checks.h"

#include "platform/scene/SceneObject.h"

void KRV_IfCheck::CheckIfTrueOrNot(float Value) {
  if (!Object().ActiveInHierarchy()) return;
  (MinMaxValue.x <= Value && Value <= MinMaxValue.y ? Success : NotSuccess)();
}

void KRV_IfCheck::CheckValueIfTrueOrNot() {
  if (IntValue) CheckIfTrueOrNot(static_cast<float>(IntValue->Value));
  if (FloatValue) CheckIfTrueOrNot(FloatValue->Value);
}

void KRV_AngleCheck::UpdateThis() {
  const Vec3 toTarget = Target->Position() - Source->Position();
  CurrentDistance = glm::length(toTarget);
  // A target on the very spot has no direction, so its angle counts as 0.
  const float angle = CurrentDistance > 0 ? AngleBetween(Source->Forward(), toTarget) : 0;
  const bool inside = angle < MaxAngle && CurrentDistance <= MaxDistance;
  // Both flags start false, so the first call reports either way.
  if (inside ? AngleTrueOnce : AngleFalseOnce) return;
  (inside ? InAngleTrue : InAngleFalse)();
  AngleTrueOnce = inside;
  AngleFalseOnce = !inside;
}

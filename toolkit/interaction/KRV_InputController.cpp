#include "toolkit/interaction/KRV_InputController.h"

#include "platform/scene/SceneObject.h"
#include "toolkit/values/KRV_Math.h"

namespace {

// An axis that was given no range has no travel, and reads as centred.
float Deflection(float position, Vec2 range) {
  if (range.x == range.y) return 0;
  return std::clamp(KRV_Math::Remap(position, range.x, range.y, -1, 1), -1.f, 1.f);
}

}  // namespace

void KRV_InputController::UpdateThis() {
  if (X) XInput(Axes().x);
  if (Y) YInput(Axes().y);
  if (Z) ZInput(Axes().z);
  if (XYZ) XYZInput(Axes());
}

Vec3 KRV_InputController::Axes() const {
  const Vec3 position = Object().LocalPosition();
  return {Deflection(position.x, MaxMinX), Deflection(position.y, MaxMinY), Deflection(position.z, MaxMinZ)};
}

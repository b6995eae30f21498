/*
 * A dragged finger changes only the target angles, pitch and yaw, which are held to their limits
 * at once. Each frame holds them again, since they are public, and moves the shown angles part of
 * the way there before turning the object. Enabling skips that catching up.
 */
#include "platform/camera/PitchYawController.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/ui/Interface.h"

namespace {

// How much of a view the middle of the screen shows, per degree of its height: the tangent of half the field.
float Spread(float field) { return std::tan(Radians(std::clamp(field, 1.f, 179.f) / 2)); }

}  // namespace

void PitchYawController::Drag(const Finger& finger) {
  const Vec2 units = finger.Movement() / Service<Interface>().PixelsPerUnit();
  const Vec2 degrees = DegreesPerUnit();
  pitch -= units.y * degrees.x;
  yaw += units.x * degrees.y;
  KeepWithinLimits();
}

Vec2 PitchYawController::DegreesPerUnit() const {
  const Camera* camera = Camera::Main();
  const float field = camera ? camera->fieldOfView : referenceField;
  // With the defaults, 0.2 / 2.5 gives 0.08 degrees for each unit at a field of 60. At 30 the
  // factor is 0.268 / 0.577, which leaves about 0.037.
  return Vec2{pitchSensitivity, yawSensitivity} / kUnitsPerPoint * (Spread(field) / Spread(referenceField));
}

void PitchYawController::OnEnable() {
  _shown = {pitch, yaw};
  Object().SetLocalEuler({_shown, 0});
}

void PitchYawController::OnFrame() {
  KeepWithinLimits();
  // The exponential makes the pace independent of the frame rate: at 30 per second, a frame of
  // 1/60 s closes 39% of the gap, and so do two of 1/120 s.
  _shown = Lerp(_shown, Vec2{pitch, yaw}, 1 - std::exp(-responsiveness * Time::Delta()));
  Object().SetLocalEuler({_shown, 0});
}

void PitchYawController::KeepWithinLimits() {
  pitch = std::max(pitchMin, std::min(pitch, pitchMax));
  yaw = std::max(yawMin, std::min(yaw, yawMax));
}

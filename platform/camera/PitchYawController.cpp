#include "platform/camera/PitchYawController.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

void PitchYawController::Drag(const Finger& finger) {
  const Vec2 points = Service<Input>().ToPoints(finger.Movement());
  pitch -= points.y * pitchSensitivity;
  yaw += points.x * yawSensitivity;
  KeepWithinLimits();
}

void PitchYawController::OnEnable() {
  _shown = {pitch, yaw};
  Object().SetLocalEuler({_shown, 0});
}

void PitchYawController::OnFrame() {
  KeepWithinLimits();
  _shown = Lerp(_shown, Vec2{pitch, yaw}, 1 - std::exp(-responsiveness * Time::Delta()));
  Object().SetLocalEuler({_shown, 0});
}

void PitchYawController::KeepWithinLimits() {
  pitch = std::max(pitchMin, std::min(pitch, pitchMax));
  yaw = std::max(yawMin, std::min(yaw, yawMax));
}

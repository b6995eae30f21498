// Turns its object, within limits, as a finger is dragged: right turns it right, up tilts it up. The angles
// are local, in degrees; a positive pitch looks down.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

struct Finger;

class PitchYawController : public Component {
 public:
  float pitch = 0;
  float yaw = 0;
  // Degrees for each point dragged (see Input).
  float pitchSensitivity = 0.2f;
  float yawSensitivity = 0.2f;
  float pitchMin = -90;
  float pitchMax = 90;
  float yawMin = -180;
  float yawMax = 180;
  // How quickly the object catches up with the angles, per second.
  float responsiveness = 30;

  // Turns by the finger's movement in this frame. Whoever owns the gesture calls it.
  void Drag(const Finger& finger);

 private:
  void OnEnable() override;
  void OnFrame() override;
  void KeepWithinLimits();

  Vec2 _shown{0};  // pitch and yaw
};

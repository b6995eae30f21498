// Turns its object, within limits, as a finger is dragged: right turns it right, up tilts it up. The angles
// are local, in degrees; a positive pitch looks down.
//
// A drag is measured in units of the interface's canvas, so that it turns the same in every window, and it
// turns the less the narrower the main camera's view is: zoomed in, the world under the finger keeps pace
// with it as it does in a wide view.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

struct Finger;

class PitchYawController : public Component {
 public:
  // A point is the 960th part of the canvas's height.
  static constexpr float kUnitsPerPoint = 2.5f;

  float pitch = 0;
  float yaw = 0;
  // Degrees for each point dragged, in a view `referenceField` high.
  float pitchSensitivity = 0.2f;
  float yawSensitivity = 0.2f;
  float referenceField = 60;  // degrees from the bottom of the view to its top
  float pitchMin = -90;
  float pitchMax = 90;
  float yawMin = -180;
  float yawMax = 180;
  // How quickly the object catches up with the angles, per second.
  float responsiveness = 30;

  // Turns by the finger's movement in this frame. Whoever owns the gesture calls it.
  void Drag(const Finger& finger);
  // Pitch and yaw turned for each canvas unit dragged up and right, in the view as the screen shows it now.
  Vec2 DegreesPerUnit() const;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void KeepWithinLimits();

  Vec2 _shown{0};  // pitch and yaw
};

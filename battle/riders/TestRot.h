// Feeds a horse's steering and its rider's pace to their animators.
#pragma once

#include "platform/scene/Component.h"

class Animator;
class PathAgent;

class TestRot : public Component {
 public:
  float GetRotationDirection() const { return direction; }

  Ref<PathAgent> pathAgent;
  float direction = 0;        // -1 is hard left, 1 hard right
  float thresholdAngle = 5;   // degrees off course that still count as straight
  float transitionSpeed = 5;  // per second
  Ref<Animator> _HorseAnimator;
  Ref<Animator> _RiderAnimator;

 private:
  void OnFrame() override;
  float WantedDirection() const;
};

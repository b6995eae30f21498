// Slides its object along z to a target, jumps it back and slides it again, for as long as it is switched on.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class ObjectMovement : public Component {
 public:
  float speed = 1;         // metres a second
  float targetHeight = 0;  // a z value, like the next one
  float startHeight = 0;
  Vec3 startPosition{0};
  bool MoveStart = false;
  bool movingToTarget = true;

  void SetMoveStart(bool value) { MoveStart = value; }
  void MoveTowards(float target);

 private:
  void OnStart() override;
  void OnFrame() override;
};

// On a stick of dynamite: launches it on the arc that comes down on a given point.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class ThrowDynamite : public Component {
 public:
  float LaunchAngle = 45;  // degrees above the level

  // A target too high for the launch angle leaves the stick to fall where it is.
  void ThrowDynamiteToTarget(Vec3 target);
};

// Turns a screen point into a point in the world, a fixed distance ahead of the main camera.
#pragma once

#include "platform/math/Math.h"

struct ScreenDepth {
  float distance = 10;

  // Throws without a main camera.
  Vec3 Convert(Vec2 screenPoint) const;
};

// Matchers for things that are measured and never exact.
#pragma once

#include <gmock/gmock.h>

#include "platform/math/Math.h"

MATCHER_P2(IsNear, wanted, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ") is " << glm::distance(arg, wanted)
                   << " away";
  return glm::distance(arg, wanted) <= tolerance;
}

inline auto IsNear(Vec3 wanted) { return IsNear(wanted, 1e-3f); }

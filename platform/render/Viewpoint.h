// Where a picture is seen from, and what can be seen from there.
#pragma once

#include <array>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

class Viewpoint {
 public:
  Viewpoint(Vec3 eye, Quat rotation, const Mat4& projection);

  // May say yes to a box just outside a corner of the view, never no to one inside it.
  bool Sees(const Bounds& bounds) const;

  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 viewProjection;

 private:
  std::array<Vec4, 6> _planes;  // facing inwards
};

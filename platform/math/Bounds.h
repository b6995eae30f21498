// An axis-aligned box. It starts empty and grows around what it is given.
#pragma once

#include <limits>

#include "platform/math/Math.h"

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3{0} : max - min; }
  bool Contains(Vec3 point) const { return glm::min(point, min) == min && glm::max(point, max) == max; }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  // The smallest box around this one as `matrix` places it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return Around(Vec3{matrix * Vec4{Centre(), 1}}, reach * Size());
  }
};

/*
 * Builds the view matrix from an eye and a rotation, and takes the six planes that bound the view
 * from its product with the projection.
 */
#include "platform/render/Viewpoint.h"

Viewpoint::Viewpoint(Vec3 eye, Quat rotation, const Mat4& projection)
    : eye(eye),
      rotation(rotation),
      projection(projection),
      viewProjection(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye)) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    const size_t plane = 2 * static_cast<size_t>(axis);
    _planes[plane] = rows[3] + rows[axis];
    _planes[plane + 1] = rows[3] - rows[axis];
  }
}

bool Viewpoint::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 centre{bounds.Centre(), 1};
  const Vec3 reach = bounds.Size() * 0.5f;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // The second term is the box's reach along the plane's normal, so only a box wholly behind a
    // plane fails.
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3{plane}), reach) >= 0;
  });
}

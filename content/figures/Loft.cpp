/*
 * Builds faceted tubes and flat patches, and binds stretching faces to bones. A tube grows band by
 * band: each pair of neighbouring slices becomes two matching outlines, whose corners are joined
 * in strips. Corners with the same index must therefore mean the same place in each outline.
 */
#include "content/figures/Loft.h"

#include <algorithm>
#include <array>

namespace {

// From the left edge of the front opening, round the back, to its right edge.
std::array<Vec3, 10> Outline(const Girth& girth) {
  const float x = girth.halfWidth;
  const float z = girth.halfDepth;
  // The front flat widens to hold the opening, while the back keeps its share: a half width of 0.2
  // with an opening of 0.15 gives 0.15 in front and 0.116 behind.
  const float flatX = std::max(x * kFlatShare, girth.opening);
  const float backX = x * kFlatShare;
  const float flatZ = z * kFlatShare;
  const auto at = [&](float across, float along) { return Vec3{across, girth.y, girth.forward + along}; };
  return {at(-girth.opening, z), at(-flatX, z), at(-x, flatZ), at(-x, -flatZ), at(-backX, -z),
          at(backX, -z),         at(x, -flatZ), at(x, flatZ),  at(flatX, z),   at(girth.opening, z)};
}

// A slice of no size puts its corners on one point, so a strip there shrinks to a triangle. The
// exact comparison holds because such corners are computed alike.
void AddStrip(Shape& shape, Vec3 low, Vec3 high, Vec3 nextHigh, Vec3 nextLow, Color color) {
  if (high == nextHigh && low == nextLow) return;
  if (high == nextHigh) {
    shape.AddTriangle(low, high, nextLow, color);
  } else if (low == nextLow) {
    shape.AddTriangle(low, high, nextHigh, color);
  } else {
    shape.AddQuad(low, high, nextHigh, nextLow, color);
  }
}

}  // namespace

Shape Loft(const std::vector<Girth>& girths, Color color) {
  Shape shape;
  for (std::size_t band = 1; band < girths.size(); ++band) {
    const Girth& below = girths[band - 1];
    const Girth& above = girths[band];
    const auto low = Outline(below);
    const auto high = Outline(above);
    const auto join = [&](int from, int to) {
      AddStrip(shape, low[from], high[from], high[to], low[to], below.color.value_or(color));
    };
    for (int corner = 1; corner < 8; ++corner) join(corner, corner + 1);
    // Corners 0 and 9 edge the gap, so nothing joins them. If just one slice is open, they meet in
    // the middle of the other and the gap narrows to a point.
    if (below.opening > 0 || above.opening > 0) {
      join(0, 1);
      join(8, 9);
    } else {
      join(8, 1);
    }
  }
  return shape;
}

Shape Patch(const std::vector<Vec2>& outline, Color color) {
  Shape shape;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    Vec3 a{outline[0], 0};
    Vec3 b{outline[i - 1], 0};
    const Vec3 c{outline[i], 0};
    // Swapping two corners turns a clockwise triangle round, so an outline may be listed in either
    // direction and still face +Z.
    if (glm::cross(b - a, c - a).z < 0) std::swap(a, b);
    shape.AddTriangle(a, b, c, color);
  }
  return shape;
}

Shape Patch(float width, float height, Color color) {
  const float x = width / 2;
  const float y = height / 2;
  return Shape().AddQuad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, color);
}

MeshPtr StretchyMesh(const Shape& shape, int (*boneAt)(int standIn, Vec3 corner)) {
  Mesh mesh = *shape.ToMesh();
  for (Vertex& vertex : mesh.vertices) {
    if (vertex.bone < 0) vertex.bone = boneAt(vertex.bone, vertex.position);
  }
  return MakeMesh(std::move(mesh.vertices), std::move(mesh.indices));
}

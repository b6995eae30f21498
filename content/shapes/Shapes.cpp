/*
 * Builds solids as coloured faces at the origin. Boxes and rocks are stacks of level slices, round
 * solids spin a profile through Lathe, and free outlines are cut into triangles by Fill. Corners
 * of a slice run from +X towards +Z, and AddWall joins corner i of one slice to corner i of the
 * next, so neighbouring slices need equally many corners. That order, with AddLid reversing it for
 * upward faces, decides which way each face points. Solids that must lie elsewhere are turned
 * first and moved last.
 */
#include "content/shapes/Shapes.h"

#include <algorithm>
#include <cmath>

#include "content/shapes/Dice.h"

namespace shapes {
namespace {

constexpr float kFullTurn = 2 * kPi;

// The corners of a level slice through a solid, running from +X towards +Z.
using Slice = std::vector<Vec3>;

// Half a step round, so that a flat side and not an edge faces each axis.
Slice RoundSlice(float radius, float y, int sides) {
  Slice slice;
  for (int i = 0; i < sides; ++i) {
    // Corners sit at the full radius, so the flat sides lie a little nearer: with 8 sides the
    // corners start at 22.5 degrees and the flats are at about 0.92 of the radius.
    const float angle = kFullTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    slice.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
  }
  return slice;
}

// The second part of `size` is the extent along Z.
Slice SquareSlice(Vec2 size, Vec3 centre) {
  const float x = size.x / 2;
  const float z = size.y / 2;
  return {centre + Vec3{x, 0, z}, centre + Vec3{-x, 0, z}, centre + Vec3{-x, 0, -z}, centre + Vec3{x, 0, -z}};
}

// Two corners replace each corner of the rectangle: with x = z = 0.5 and a bevel of 0.1, (0.5,
// 0.5) becomes (0.5, 0.4) and (0.4, 0.5).
Slice BevelledSlice(float x, float z, float bevel, float y) {
  return {{x, y, z - bevel},  {x - bevel, y, z},  {bevel - x, y, z},  {-x, y, z - bevel},
          {-x, y, bevel - z}, {bevel - x, y, -z}, {x - bevel, y, -z}, {x, y, bevel - z}};
}

// Covers a convex outline with as few faces as will do.
void AddFan(Shape& shape, const Slice& corners, Color color) {
  // Each quad uses up two more corners and a triangle takes one left over: 8 corners give three
  // quads, 5 give a quad and a triangle.
  std::size_t i = 1;
  for (; i + 2 < corners.size(); i += 2) {
    shape.AddQuad(corners[0], corners[i], corners[i + 1], corners[i + 2], color);
  }
  if (i + 1 < corners.size()) shape.AddTriangle(corners[0], corners[i], corners[i + 1], color);
}

// Takes the slice by value because it reverses it; the same corners in the other order face up
// instead of down.
void AddLid(Shape& shape, Slice slice, Color color) {
  std::ranges::reverse(slice);
  AddFan(shape, slice, color);
}

void AddWall(Shape& shape, const Slice& lower, const Slice& upper, Color color) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    // An edge shrinks to a point where a slice has radius 0, as at the tip of a cone. A quad there
    // would have two equal corners, so a triangle is made instead.
    if (upper[i] == upper[next]) {
      shape.AddTriangle(lower[i], upper[i], lower[next], color);
    } else if (lower[i] == lower[next]) {
      shape.AddTriangle(lower[i], upper[i], upper[next], color);
    } else {
      shape.AddQuad(lower[i], upper[i], upper[next], lower[next], color);
    }
  }
}

// Expects at least one slice, listed from the bottom up; the first is closed as the underside and
// the last as the top.
Shape Stack(const std::vector<Slice>& slices, Color color) {
  Shape shape;
  AddFan(shape, slices.front(), color);
  for (std::size_t i = 1; i < slices.size(); ++i) AddWall(shape, slices[i - 1], slices[i], color);
  AddLid(shape, slices.back(), color);
  return shape;
}

// Positive where a, b, c run clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// Sums signed triangles fanned out from the first corner. Where the outline is not convex some
// count negative and cancel the excess, so the sign of the total still tells the direction.
std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Winding(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// The corner at b must bend outwards, which also rules out straight ones, and no other corner may
// lie in or on the triangle. Points equal to a, b or c are passed over, as they would always count
// as inside.
bool CanCutCorner(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
  const auto inside = [&](Vec2 p) {
    return p != a && p != b && p != c && Winding(a, b, p) >= 0 && Winding(b, c, p) >= 0 &&
           Winding(c, a, p) >= 0;
  };
  return Winding(a, b, c) > 0 && std::ranges::none_of(outline, inside);
}

// Fills a clockwise outline by cutting off one convex corner after another.
Shape Fill(std::vector<Vec2> outline, Color color) {
  Shape shape;
  // Each cut restarts the search, since removing a corner can free one that was blocked before. It
  // ends with two corners left, or after a whole pass without a cut, so it cannot run forever. A
  // square yields two triangles.
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[i];
    const Vec2 c = outline[(i + 1) % outline.size()];
    if (CanCutCorner(outline, a, b, c)) {
      shape.AddTriangle({a, 0}, {b, 0}, {c, 0}, color);
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return shape;
}

}  // namespace

Shape Box(Vec3 size, Color color) { return Taper({size.x, size.z}, {size.x, size.z}, size.y, color); }

// The box is centred, so half its height lifts the base to y = 0.
Shape Block(Vec3 size, Color color) { return Box(size, color).Without({0, -1, 0}).Move(0, size.y / 2, 0); }

Shape Taper(Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift) {
  return Stack(
      {SquareSlice(bottom, {0, -height / 2, 0}), SquareSlice(top, {topShift.x, height / 2, topShift.y})},
      color);
}

Shape BevelBox(Vec3 size, float bevel, Color color) {
  const Vec3 half = size / 2.0f;
  const auto rim = [&](float y) { return BevelledSlice(half.x - bevel, half.z - bevel, bevel / 2, y); };
  const auto waist = [&](float y) { return BevelledSlice(half.x, half.z, bevel, y); };
  return Stack({rim(-half.y), waist(bevel - half.y), waist(half.y - bevel), rim(half.y)}, color);
}

Shape Cylinder(float radius, float height, Color color, int sides) {
  return CutCone(radius, radius, height, color, sides);
}

// The profile starts and ends on the axis, which closes both ends.
Shape CutCone(float bottomRadius, float topRadius, float height, Color color, int sides) {
  return Lathe({{0, -height / 2}, {bottomRadius, -height / 2}, {topRadius, height / 2}, {0, height / 2}},
               color, sides);
}

Shape Cone(float radius, float height, Color color, int sides) {
  return CutCone(radius, 0, height, color, sides);
}

Shape Sphere(float radius, Color color, int sides) {
  const int bands = std::max(3, sides * 2 / 3);
  // The poles are written as exact zeros rather than computed, because a rounded sine would miss
  // Lathe's and AddWall's equality tests. With 8 sides there are 5 bands and so 4 rings between
  // the poles.
  std::vector<Vec2> profile{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kFullTurn / 2 * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  profile.emplace_back(0, radius);
  return Lathe(profile, color, sides);
}

Shape Hoop(float radius, float thickness, float height, Color color, int sides) {
  const float inner = radius - thickness;
  const float y = height / 2;
  // Ends on its first point, which closes the ring: out along the bottom, up the outside, in over
  // the top and down the inside.
  return Lathe({{inner, -y}, {radius, -y}, {radius, y}, {inner, y}, {inner, -y}}, color, sides);
}

Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
  Shape shape;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec2 from = profile[i - 1];
    const Vec2 to = profile[i];
    // A stretch along the axis has no surface. A cone's profile ends with one, as its top radius
    // is 0.
    if (from.x == 0 && to.x == 0) continue;
    const Slice lower = RoundSlice(from.x, from.y, sides);
    const Slice upper = RoundSlice(to.x, to.y, sides);
    // A level stretch leaving the axis is an underside and one arriving at it is a top. Both
    // become fans of few faces instead of a triangle for each side.
    if (from.y == to.y && from.x == 0) {
      AddFan(shape, upper, color);
    } else if (from.y == to.y && to.x == 0) {
      AddLid(shape, lower, color);
    } else {
      AddWall(shape, lower, upper, color);
    }
  }
  return shape;
}

Shape Extrusion(const std::vector<Vec2>& outline, float depth, Color color) {
  // The side walls below and Fill both depend on this order; the other one would turn the walls
  // inwards.
  const std::vector<Vec2> corners = Clockwise(outline);
  const float z = depth / 2;
  Shape shape = Fill(corners, color).Move(0, 0, -z);
  // Scale works in place, so the back is made from a copy of the front.
  shape += Shape(shape).Scale({1, 1, -1});
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    shape.AddQuad({from, -z}, {from, z}, {to, z}, {to, -z}, color);
  }
  return shape;
}

Shape Profile(const std::vector<Vec2>& outline, float width, Color color) {
  return Extrusion(outline, width, color).Yaw(-90);
}

// Point turns about the origin, so it comes before the move to the midpoint.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  return Box({thickness, glm::distance(from, to), thickness}, color)
      .Point(to - from)
      .Move((from + to) / 2.0f);
}

// The bottom of the cone ends up at `from`, because Point sends +Y towards `to`.
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
  return CutCone(fromRadius, toRadius, glm::distance(from, to), color, sides)
      .Point(to - from)
      .Move((from + to) / 2.0f);
}

Shape Rock(Vec3 size, Color color, std::uint32_t seed) {
  constexpr int kSides = 6;
  constexpr Vec2 kProfile[] = {{0.42f, -0.5f}, {0.54f, -0.1f}, {0.45f, 0.28f}, {0.24f, 0.48f}};
  Dice dice(seed);
  std::vector<Slice> slices;
  for (const Vec2& level : kProfile) {
    Slice& slice = slices.emplace_back(RoundSlice(level.x, level.y, kSides));
    // The first slice gets no lift, which keeps the base flat.
    const float lift = slices.size() == 1 ? 0 : 0.06f;
    for (Vec3& corner : slice) corner += Vec3{dice.Spread(0.08f), dice.Spread(lift), dice.Spread(0.08f)};
  }
  // Bent quads are split, so that each half catches the light its own way.
  Shape rock;
  for (const Shape::Face& face : Stack(slices, color).faces) {
    rock.AddTriangle(face.corners[0], face.corners[1], face.corners[2], color);
    if (face.cornerCount == 4) rock.AddTriangle(face.corners[0], face.corners[2], face.corners[3], color);
  }
  // The profile is about one unit across and high, so `size` scales it directly. Turning first
  // keeps `size` along the final axes.
  return rock.Yaw(dice.Between(0, 360)).Scale(size).Mottle(0.04f, seed);
}

Shape Panel(float width, float height, Color color) {
  const float x = width / 2;
  const float y = height / 2;
  return Shape().AddQuad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, color);
}

Shape Disc(float radius, Color color, int sides) {
  // A profile running in to the axis makes a face that looks up; the turn brings it round to -Z.
  return Lathe({{radius, 0}, {0, 0}}, color, sides).Turn(-90, 0, 0);
}

Shape Star(float radius, Color color, int points) {
  constexpr float kNotchDepth = 0.45f;
  std::vector<Vec2> outline;
  // Tips and notches alternate, clockwise from the top, which is the order Fill needs: 5 points
  // make 10 corners, 36 degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(points * 2);
    const float reach = i % 2 == 0 ? radius : radius * kNotchDepth;
    outline.emplace_back(reach * std::sin(angle), reach * std::cos(angle));
  }
  return Fill(outline, color);
}

}  // namespace shapes

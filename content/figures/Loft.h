// The rounded, tapering tubes that bodies and clothes are made of.
#pragma once

#include <optional>
#include <vector>

#include "content/shapes/Shape.h"

// An eight-cornered level slice of a tube about the Y axis.
struct Girth {
  float y = 0;
  float halfWidth = 0;
  float halfDepth = 0;
  float forward = 0;             // shift along Z
  float opening = 0;             // half the width of a gap in the front, as in a vest
  std::optional<Color> color{};  // from here up to the next slice, in place of the tube's
};

// The share of a slice's width that its flat front takes.
inline constexpr float kFlatShare = 0.58f;

// Runs upwards through the slices and is open at both ends; a slice of no size closes it.
Shape Loft(const std::vector<Girth>& girths, Color color);

// A flat, one-sided patch of (x, y) corners that faces +Z. The outline must be convex.
Shape Patch(const std::vector<Vec2>& outline, Color color);
Shape Patch(float width, float height, Color color);

// A face bound to a negative bone stretches between several: `boneAt(standIn, corner)` names each corner's.
MeshPtr StretchyMesh(const Shape& shape, int (*boneAt)(int standIn, Vec3 corner));

// Moves every corner of the shape to where `place` says.
template <class Place>
Shape Warped(Shape shape, Place place) {
  for (Shape::Face& face : shape.faces) {
    for (Vec3& corner : face.corners) corner = place(corner);
  }
  return shape;
}

// The shape without the faces whose centre passes the test.
template <class Test>
Shape Trimmed(Shape shape, Test drop) {
  std::erase_if(shape.faces, [&](const Shape::Face& face) { return drop(face.Centre()); });
  return shape;
}

// Repaints the faces whose centre passes the test.
template <class Test>
Shape Painted(Shape shape, Color color, Test test) {
  for (Shape::Face& face : shape.faces) {
    if (test(face.Centre())) face.colors.fill(color);
  }
  return shape;
}

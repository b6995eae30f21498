#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

// A model in the making: flat coloured faces that can be moved, turned, painted and joined.
//
// Every operation changes the shape in place and returns it, so they chain, and they apply in the order
// written. Size and turn a part at the origin first, then put it in its place:
//
//   Shape hat;
//   hat += shapes::Cylinder(0.24f, 0.02f, palette::kLeather);
//   hat += shapes::Box({0.02f, 0.1f, 0.02f}, palette::kRed).Turn(0, 0, 20).Move(0.1f, 0.08f, 0).Pair();
//   return hat.Bone(kHead).ToMesh();
class Shape {
 public:
  // A flat triangle or quad whose corners run clockwise as seen from its front.
  struct Face {
    std::array<Vec3, 4> corners{};
    int cornerCount = 3;
    std::array<Color, 4> colors{};  // one for each corner
    int bone = 0;
    float glow = 0;

    Vec3 Normal() const;
    Vec3 Centre() const;
  };

  std::vector<Face> faces;

  Shape& AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  Shape& AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  Shape& operator+=(const Shape& other);

  Shape& Move(Vec3 offset);
  Shape& Move(float x, float y, float z) { return Move({x, y, z}); }
  // Euler degrees about the origin, applied Z, X, Y like a scene object's.
  Shape& Turn(float x, float y, float z);
  Shape& Yaw(float degrees) { return Turn(0, degrees, 0); }
  // Turns the shape's +Y to point along `direction`.
  Shape& Point(Vec3 direction);
  // A negative factor mirrors; faces keep pointing outwards.
  Shape& Scale(Vec3 factors);
  Shape& Scale(float factor) { return Scale({factor, factor, factor}); }
  // Swaps left and right.
  Shape& Mirror() { return Scale({-1, 1, 1}); }
  // Adds the shape's own mirror image across x = 0.
  Shape& Pair();
  // Adds further copies, each `step` on from the last, to make `count` in all.
  Shape& Repeat(int count, Vec3 step);
  // Adds further copies turned evenly about the Y axis, to make `count` in all.
  Shape& Ring(int count);
  // Makes every face visible from behind as well.
  Shape& TwoSided();
  // Drops the faces that point along `direction`, which nobody sees: a wall's underside, a sign's back.
  Shape& Without(Vec3 direction);

  Shape& Paint(Color color);
  // Repaints the faces that point upwards: snow, sand or sunlight on top of a thing.
  Shape& PaintTop(Color color);
  // Lightens or darkens each face by up to `amount` (0.05 is subtle), the same way for the same seed.
  Shape& Mottle(float amount, std::uint32_t seed = 1);
  // Darkens the shape by `factor` at height `low`, fading out by `high`: the shade where things meet the
  // ground.
  Shape& Smudge(float low, float high, float factor);
  Shape& Glow(float glow = 1);
  // Binds every face to one bone of a skeleton.
  Shape& Bone(int bone);

  int TriangleCount() const;
  MeshPtr ToMesh() const;
};

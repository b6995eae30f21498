/*
 * Checks that the shape builders give closed solids with outward faces, by comparing signed
 * volumes with known ones, and that flat signs turn their front towards negative z.
 */
#include <gtest/gtest.h>

#include "content/shapes/Shapes.h"

namespace {

using namespace shapes;

// Comes out right only when the solid is closed and every face points outwards.
float Volume(const Shape& shape) {
  float volume = 0;
  for (const Shape::Face& face : shape.faces) {
    // A fan of triangles from the first corner covers the face, and each triangle adds the signed
    // volume of its tetrahedron with the origin; reversing the corners flips that sign.
    for (int i = 2; i < face.cornerCount; ++i) {
      volume += glm::dot(face.corners[0], glm::cross(face.corners[i - 1], face.corners[i])) / 6;
    }
  }
  return volume;
}

// With four sides a circle becomes a square whose diagonal is twice the radius: radius 1 gives
// area 2, so at height 3 the cylinder holds 6 and the cone 2.
TEST(Shapes, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
  const std::vector<Vec2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}, kWhite), 6},
      {"pyramid", Taper({2, 2}, {0, 0}, 3, kWhite), 4},
      {"square cylinder", Cylinder(1, 3, kWhite, 4), 6},
      {"square cone", Cone(1, 3, kWhite, 4), 2},
      {"square hoop", Hoop(2, 1, 1, kWhite, 4), 6},
      {"concave extrusion", Extrusion(corner, 2, kWhite), 6},
      {"the same, wound the other way", Profile({corner.rbegin(), corner.rend()}, 2, kWhite), 6},
      {"beam", Beam({1, 1, 1}, {4, 5, 1}, 1, kWhite), 5},
  };
  for (auto [name, shape, volume] : cases) {
    EXPECT_NEAR(Volume(shape), volume, 0.01f) << name;
    EXPECT_NEAR(Volume(shape.Turn(20, 50, 70).Move(5, 3, 2).Pair()), 2 * volume, 0.01f) << name;
  }
}

TEST(Shapes, FlatSignsFaceSomeoneLookingForward) {
  for (const Shape& sign :
       {Panel(1, 1, kWhite), Disc(1, kWhite), Star(1, kWhite), Lettering("BANK", 1, kWhite)}) {
    ASSERT_FALSE(sign.faces.empty());
    for (const Shape::Face& face : sign.faces) EXPECT_NEAR(face.Normal().z, -1, 0.001f);
  }
}

}  // namespace

/*
 * Generates ground as coloured triangles: a flat field of jittered cells, rings of distant hills,
 * and wheel ruts laid just above the surface. Randomness is seeded from position or ring number,
 * so triangles that share a corner work it out separately and still agree. Field and ruts take
 * their variation from functions that repeat every kPeriod, which lets a stretch of that length
 * join up with itself.
 */
#include "content/models/Ground.h"

#include "content/shapes/Dice.h"
#include "platform/math/Numbers.h"

namespace ground {
namespace {

// Has to divide kPeriod evenly, here 20 times, or the jittered corners would not line up where the
// pattern repeats.
constexpr float kCell = 4;

// One of the sine waves that fit the period a whole number of times.
float Wave(Vec3 point, float cyclesX, float cyclesZ) {
  return std::sin((point.x * cyclesX + point.z * cyclesZ) * 2 * kPi / kPeriod);
}

Color ColorAt(Vec3 point, const Soil& soil) {
  // The three waves add up to between -3 and 3, so the blend weight runs from -0.21 to 0.45 around
  // a mean of 0.12.
  const float blotch = Wave(point, 3, 2) + Wave(point, -2, 5) + Wave(point, 7, -4);
  return Lerp(soil.base, soil.patches, 0.12f + blotch * 0.11f);
}

Dice DiceAt(float x, float z) {
  // Wrapping comes first, so x = 80 gets the seed of x = 0. The factor of 1000 keeps the two
  // coordinates apart: (4, 8) gives 4008.
  return Dice(RoundToInt(Repeat(x, kPeriod)) * 1000 + RoundToInt(Repeat(z, kPeriod)));
}

// Shifted off the grid, so that no rows of facets show.
Vec3 Corner(float x, float z) {
  Dice dice = DiceAt(x, z);
  return {x + dice.Spread(kCell * 0.3f), 0, z + dice.Spread(kCell * 0.3f)};
}

void AddFacet(Shape& shape, Vec3 a, Vec3 b, Vec3 c, const Soil& soil, float tone) {
  // The reference must be used before another face is added, as growing the list may move it.
  Shape::Face& face = shape.AddTriangle(a, b, c, soil.base).faces.back();
  for (int i = 0; i < 3; ++i) face.colors[i] = ColorAt(face.corners[i], soil).Shaded(tone);
}

}  // namespace

Shape Field(Vec2 low, Vec2 high, const Soil& soil) {
  constexpr float kFacetContrast = 0.018f;
  Shape field;
  // Counted, not summed, so that no rounding adds or drops a row at the far edge.
  for (int row = 0; low.y + kCell * row < high.y; ++row) {
    const float z = low.y + kCell * row;
    for (int column = 0; low.x + kCell * column < high.x; ++column) {
      const float x = low.x + kCell * column;
      Dice dice = DiceAt(z, x);
      const Vec3 near = Corner(x, z);
      const Vec3 far = Corner(x + kCell, z + kCell);
      // Both triangles share the diagonal from near to far and are wound to face up.
      AddFacet(field, near, Corner(x, z + kCell), far, soil, 1 + dice.Spread(kFacetContrast));
      AddFacet(field, near, far, Corner(x + kCell, z), soil, 1 + dice.Spread(kFacetContrast));
    }
  }
  return field;
}

Shape FarCountry(float innerRadius, const Soil& soil) {
  constexpr int kSectors = 24;
  constexpr float kSunken = -0.06f;
  // Each ring's radius, and the most that its hills rise.
  const Vec2 rings[] = {{innerRadius, 0}, {110, 0}, {290, 0}, {420, 9}, {700, 22}};
  const auto corner = [&](std::size_t ring, int sector) {
    // Sector 24 wraps to sector 0, so the last hill height equals the first and the ring closes.
    Dice dice(ring * kSectors + sector % kSectors);
    const float angle = 2 * kPi * static_cast<float>(sector) / kSectors;
    const float radius = rings[ring].x;
    return Vec3{radius * std::sin(angle), kSunken + dice.Between(0, rings[ring].y), radius * std::cos(angle)};
  };
  // The mean weight of ColorAt, so the far land matches the field's average colour.
  const Color color = Lerp(soil.base, soil.patches, 0.12f);
  Shape country;
  // Each pass joins a ring to the one inside it, hence the start at 1.
  for (std::size_t ring = 1; ring < std::size(rings); ++ring) {
    for (int i = 0; i < kSectors; ++i) {
      country.AddTriangle(corner(ring - 1, i), corner(ring, i), corner(ring, i + 1), color);
      country.AddTriangle(corner(ring - 1, i), corner(ring, i + 1), corner(ring - 1, i + 1), color);
    }
  }
  return country.Mottle(0.02f);
}

Shape Ruts(float length, const Soil& soil, bool endless) {
  constexpr float kStep = 2;
  constexpr float kHalfTrack = 0.85f;
  const auto edge = [&](float z, float side) {
    // Widens from nothing over the first 6 m and narrows over the last 6: at z = 3 the rut has
    // half its width.
    const float fade = endless ? 1 : Clamp01(std::min(z, length - z) / (3 * kStep));
    const float halfWidth = fade * (0.1f + 0.04f * Wave({0, 0, z}, 0, 13));
    return Vec3{0.5f * Wave({0, 0, z}, 0, 2) + side * halfWidth, 0.008f, z};
  };
  const Color color = Lerp(soil.base, soil.patches, 0.3f).Shaded(0.92f);
  Shape rut;
  // Whole steps only: a length of 7 gives three quads and stops at 6.
  for (int step = 0; kStep * (step + 1) <= length; ++step) {
    const float z = kStep * step;
    rut.AddQuad(edge(z, -1), edge(z + kStep, -1), edge(z + kStep, 1), edge(z, 1), color);
  }
  return rut.Move(-kHalfTrack, 0, 0).Repeat(2, {2 * kHalfTrack, 0, 0});
}

}  // namespace ground

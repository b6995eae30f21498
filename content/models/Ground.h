#pragma once

#include "content/shapes/Shape.h"

// The level ground at y = 0, blotched so that it never looks like a floor.
namespace ground {

// The blotches repeat after this many metres either way, so a stretch of that length joins up with itself.
inline constexpr float kPeriod = 80;

struct Soil {
  Color base;
  Color patches;
};

// The rectangle between two corners given as (x, z), each a multiple of 4 m.
Shape Field(Vec2 low, Vec2 high, const Soil& soil);
// Rolling country from `innerRadius` out to the horizon, starting just below y = 0.
Shape FarCountry(float innerRadius, const Soil& soil);
// A pair of wheel ruts along +Z from the origin, fading out at the ends unless `endless`.
Shape Ruts(float length, const Soil& soil, bool endless);

}  // namespace ground

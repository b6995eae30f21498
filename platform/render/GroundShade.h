// Soft shade painted onto static scenery: dusk in its corners, under its porches and in its lee. It is worked
// out once from the scenery's heights, so it costs a single look-up when drawing.
#pragma once

#include <memory>
#include <span>

#include "platform/render/Mesh.h"

struct Bitmap;

struct GroundShade {
  // The heights that the map's channels span, in metres above the scenery's origin.
  static constexpr float kLowest = -2;
  static constexpr float kHighest = 14;

  // `toSun` and the triangles are in the scenery's own space.
  static GroundShade Bake(std::span<const MeshPtr> scenery, Vec3 toSun);

  // Seen from above. Red: the mean height of the surroundings. Green: the height below which the sun is
  // hidden.
  std::shared_ptr<const Bitmap> map;
  Vec2 corner;  // the map's lowest x and z
  Vec2 size;    // metres
};

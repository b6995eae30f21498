// Soft shade painted onto static scenery: dusk in its corners, under its porches and in its lee. It is worked
// out once from the scenery's heights, so it costs a single look-up when drawing.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"

struct GroundShade {
  // The fights take place around the scenery's origin and ahead of it; what lies beyond is left to the haze.
  static constexpr Vec2 kCorner{-40, -28};  // the lowest x and z
  static constexpr int kColumns = 320;
  static constexpr int kRows = 512;
  static constexpr float kCellSize = 0.25f;

  // `toSun` and the triangles are in the scenery's own space.
  GroundShade(std::span<const MeshPtr> scenery, Vec3 toSun);

  // Seen from above, row by row: the mean height of the surroundings, and the height below which the sun is
  // hidden.
  std::vector<Vec2> cells;
};

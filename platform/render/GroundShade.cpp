/*
 * Works out two height maps seen from above, one of the scenery and one of the top of its shade,
 * and stores them as pairs. Measure draws the triangles into cells, ShadeTops spreads a copy away
 * from the sun, and the constructor blurs both and fades them out at the rim. The shade is swept
 * from the sharp heights, so that must happen before the surroundings are blurred.
 */
#include "platform/render/GroundShade.h"

#include "platform/math/Numbers.h"

namespace {

constexpr int kColumns = GroundShade::kColumns;
constexpr int kRows = GroundShade::kRows;
constexpr float kCellSize = GroundShade::kCellSize;
constexpr float kLowest = -1;           // metres: the height of a cell with nothing in it
constexpr int kSurroundingsRadius = 3;  // cells
constexpr int kEdgeCells = 12;          // over which the shade fades out at the map's rim

class Heights {
 public:
  Heights() : _cells(static_cast<size_t>(kColumns) * kRows, kLowest) {}

  float& At(int x, int z) {
    return _cells[std::clamp(z, 0, kRows - 1) * kColumns + std::clamp(x, 0, kColumns - 1)];
  }

  // Corners as (column, height, row), facing up.
  void RaiseTo(Vec3 a, Vec3 b, Vec3 c) {
    // Twice the area seen from above: negative for a triangle that faces down and about 0 for an
    // upright one, so both are skipped.
    const float area = Side(a, b, c.x, c.z);
    if (area < 1e-4f) return;
    const Vec3 low = glm::min(a, glm::min(b, c));
    const Vec3 high = glm::max(a, glm::max(b, c));
    const int firstX = std::max(CeilToInt(low.x), 0), lastX = std::min(FloorToInt(high.x), kColumns - 1);
    const int firstZ = std::max(CeilToInt(low.z), 0), lastZ = std::min(FloorToInt(high.z), kRows - 1);
    for (int z = firstZ; z <= lastZ; ++z) {
      for (int x = firstX; x <= lastX; ++x) {
        // Each value is twice the area between the cell's centre and one edge; divided by the
        // whole, it is the weight of the opposite corner. The tolerance below keeps a centre on a
        // shared edge from being missed by both triangles.
        const float nearA = Side(b, c, x, z), nearB = Side(c, a, x, z), nearC = area - nearA - nearB;
        if (std::min({nearA, nearB, nearC}) < -1e-3f) continue;
        float& cell = _cells[z * kColumns + x];
        cell = std::max(cell, (a.y * nearA + b.y * nearB + c.y * nearC) / area);
      }
    }
  }

  void Blur(int radius) {
    for (int z = 0; z < kRows; ++z) BlurLine(&_cells[static_cast<size_t>(z) * kColumns], 1, kColumns, radius);
    for (int x = 0; x < kColumns; ++x) BlurLine(&_cells[x], kColumns, kRows, radius);
  }

 private:
  static float Side(const Vec3& from, const Vec3& to, float x, float z) {
    return (to.z - from.z) * (x - from.x) - (to.x - from.x) * (z - from.z);
  }

  static void BlurLine(float* first, std::ptrdiff_t stride, int count, int radius) {
    // Running sums make the cost independent of the radius and keep the old values while the line
    // is overwritten. Near an end fewer cells are averaged: with radius 3, cell 0 takes the mean
    // of cells 0 to 3.
    float sums[std::max(kRows, kColumns) + 1] = {};
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
    for (int i = 0; i < count; ++i) {
      const int begin = std::max(i - radius, 0), end = std::min(i + radius + 1, count);
      first[i * stride] = (sums[end] - sums[begin]) / static_cast<float>(end - begin);
    }
  }

  std::vector<float> _cells;
};

Heights Measure(std::span<const MeshPtr> scenery) {
  Heights heights;
  for (const MeshPtr& mesh : scenery) {
    const auto cellOf = [&](size_t corner) {
      const Vec3& point = mesh->vertices[mesh->indices[corner]].position;
      // Taking off half a cell puts whole numbers on cell centres: an x of -39.875 becomes 0.
      return Vec3{(point.x - GroundShade::kCorner.x) / kCellSize - 0.5f, point.y,
                  (point.z - GroundShade::kCorner.y) / kCellSize - 0.5f};
    };
    for (size_t i = 0; i < mesh->indices.size(); i += 3)
      heights.RaiseTo(cellOf(i), cellOf(i + 1), cellOf(i + 2));
  }
  return heights;
}

// Sweeps away from the sun, a line of cells at a time, carrying the sinking top of the shade along.
Heights ShadeTops(Heights tops, Vec3 toSun) {
  const bool alongX = std::abs(toSun.x) > std::abs(toSun.z);
  const Vec2 sun = alongX ? Vec2{toSun.x, toSun.z} : Vec2{toSun.z, toSun.x};
  // Even the longer axis is tiny, so the sun is almost overhead; this also guards the divisions
  // below.
  if (std::abs(sun.x) < 0.01f) return tops;
  const auto at = [&](int line, int across) -> float& {
    return alongX ? tops.At(line, across) : tops.At(across, line);
  };
  const int lines = alongX ? kColumns : kRows, width = alongX ? kRows : kColumns;
  const int sunward = sun.x > 0 ? 1 : -1, sideways = sun.y > 0 ? 1 : -1;
  const float slant = std::abs(sun.y / sun.x);
  // How far the shade's top sinks per line. For a toSun of (-0.66, 0.52, -0.54) it is 0.25 * 0.52
  // / 0.66, about 0.2 m, so a 2 m wall shades some ten cells. The minimum of 0.1 makes the shade
  // end even with the sun at the horizon.
  const float drop = kCellSize * std::max(toSun.y, 0.1f) / std::abs(sun.x);
  for (int step = 1; step < lines; ++step) {
    // Starts one line in from the sunward rim, so that the line read below is already finished.
    const int line = sunward > 0 ? lines - 1 - step : step;
    for (int i = 0; i < width; ++i) {
      const float carried =
          LerpUnclamped(at(line + sunward, i), at(line + sunward, i + sideways), slant) - drop;
      at(line, i) = std::max(at(line, i), carried);
    }
  }
  return tops;
}

}  // namespace

GroundShade::GroundShade(std::span<const MeshPtr> scenery, Vec3 toSun) {
  Heights surroundings = Measure(scenery);
  Heights shadeTops = ShadeTops(surroundings, toSun);
  shadeTops.Blur(1);
  surroundings.Blur(kSurroundingsRadius);
  surroundings.Blur(kSurroundingsRadius - 1);

  cells.reserve(static_cast<size_t>(kColumns) * kRows);
  for (int z = 0; z < kRows; ++z) {
    for (int x = 0; x < kColumns; ++x) {
      // 0 on the rim, 0.5 six cells in and 1 from the twelfth; at 0 both heights become kLowest.
      const float kept = Clamp01(std::min({x, z, kColumns - 1 - x, kRows - 1 - z}) / float{kEdgeCells});
      cells.emplace_back(Lerp(kLowest, surroundings.At(x, z), kept), Lerp(kLowest, shadeTops.At(x, z), kept));
    }
  }
}

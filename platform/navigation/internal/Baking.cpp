/*
 * Bakes solids into a Detour navigation mesh by way of Recast's grid of cells. Triangles fill
 * columns of cells, the open floors above them are found, and floors inside solids or too near an
 * edge are struck out. What remains is cut into squares, traced into polygons and packed. The
 * steps hand their results on through _floors and _polygons, so their order is fixed. A library
 * step that reports failure throws, while a result without polygons is a null pointer.
 */
#include "platform/navigation/internal/Baking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

#include "platform/math/Numbers.h"

namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.1f;
constexpr int kSmallestIsland = 16;  // cells
constexpr int kMergeBelow = 400;     // cells
constexpr float kEdgeError = 1.1f;   // cells
constexpr int kLongestEdge = 48;     // cells
constexpr int kSquareSide = 16;      // cells
constexpr unsigned short kWalkableFlag = 1;

// Recast's objects must go back through its own free functions, so each pointer carries the one
// that fits.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
  if (!done) throw std::runtime_error("The navigation mesh could not be baked");
}

class Baker {
 public:
  // Heights become whole cells: 1.8 m makes 18 and a step of 0.4 m makes 4.
  Baker(const Bounds& bounds, const Walker& walker)
      : _bounds(bounds),
        _walker(walker),
        _height(RoundToInt(walker.height / kCellHeight)),
        _step(RoundToInt(walker.stepHeight / kCellHeight)) {}

  std::unique_ptr<dtNavMesh> Bake(std::span<const Solid> solids) {
    FindFloors(solids);
    // Insides are closed before the erosion, so that the walker's radius is kept from their
    // borders too.
    for (const Solid& solid : solids) CloseInside(solid);
    // Rounded up, so that the margin is never narrower than the walker: 0.4 m is 1.6 cells and
    // becomes 2.
    const int radius = CeilToInt(_walker.radius / kCellSize);
    Require(rcErodeWalkableArea(&_context, radius, *_floors));
    CutIntoSquares();
    TracePolygons();
    return _polygons->npolys > 0 ? Pack() : nullptr;
  }

 private:
  void FindFloors(std::span<const Solid> solids) {
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&_bounds.min.x, &_bounds.max.x, kCellSize, &width, &depth);
    rcHeightfield cells;
    Require(rcCreateHeightfield(&_context, cells, width, depth, &_bounds.min.x, &_bounds.max.x, kCellSize,
                                kCellHeight));
    for (const Solid& solid : solids) Rasterize(solid, cells);
    // Lets a walker onto low obstacles such as kerbs, when they rise no more than a step above
    // walkable ground.
    rcFilterLowHangingWalkableObstacles(&_context, _step, cells);
    // Takes the walkable mark from floors without a walker's height of free space above them.
    rcFilterWalkableLowHeightSpans(&_context, _height, cells);
    Require(rcBuildCompactHeightfield(&_context, _height, _step, cells, *_floors));
  }

  void Rasterize(const Solid& solid, rcHeightfield& cells) {
    // The upward part of a unit normal is the cosine of the slope, so at 45 degrees a face needs
    // at least 0.71 to be walkable.
    const float leastUpright = std::cos(Radians(_walker.maxSlope));
    const std::vector<Vec3> corners = solid.Outline();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
      const float upright = Normalized(glm::cross(b - a, c - a)).y;
      // A convex solid is shut in by its sides and its top; its underside would only double the work.
      if (upright < -leastUpright && solid.kind != Solid::Kind::Mesh) continue;
      // Steep faces go into the grid as well, unmarked, so that they still stand in the way.
      const auto area = upright >= leastUpright ? RC_WALKABLE_AREA : RC_NULL_AREA;
      Require(rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x, area, cells, _step));
    }
  }

  // Only surfaces are rasterised, which would leave a room to walk in inside every tall solid.
  void CloseInside(const Solid& solid) {
    const auto cellOf = [&](Vec3 point) {
      const Vec3 cell = (glm::clamp(point, _bounds.min, _bounds.max) - _bounds.min) / kCellSize;
      // A point on the far edge would fall one cell outside: 10 m across gives index 40, where the
      // last cell is 39.
      return glm::ivec2{std::min(ToInt(cell.x), _floors->width - 1),
                        std::min(ToInt(cell.z), _floors->height - 1)};
    };
    // Under the top of a lower solid there is too little headroom, and the height filter has dealt
    // with that floor already.
    if (solid.bounds.Size().y < _walker.height) return;
    const glm::ivec2 first = cellOf(solid.bounds.min);
    const glm::ivec2 last = cellOf(solid.bounds.max);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) CloseInside(solid, x, z);
    }
  }

  void CloseInside(const Solid& solid, int x, int z) {
    const rcCompactCell& cell = _floors->cells[x + z * _floors->width];
    for (unsigned i = cell.index; i < unsigned{cell.index} + cell.count; ++i) {
      // Tested a step above the floor. In a crate from 0 to 2 m, the floor at 0 is probed at 0.4
      // and closed, while its lid is probed at 2.4 and stays open.
      const float knee = _floors->spans[i].y * kCellHeight + _walker.stepHeight;
      const Vec3 point = _bounds.min + Vec3{(x + 0.5f) * kCellSize, knee, (z + 0.5f) * kCellSize};
      if (point.y < solid.bounds.max.y && solid.Contains(point)) _floors->areas[i] = RC_NULL_AREA;
    }
  }

  // A search measures from edge to edge of polygons, and long slivers would send it the wrong way round
  // things. No polygon spans two kinds of area, so a chequerboard of kinds keeps them all small.
  void CutIntoSquares() {
    for (int z = 0; z < _floors->height; ++z) {
      for (int x = 0; x < _floors->width; ++x) {
        const rcCompactCell& cell = _floors->cells[x + z * _floors->width];
        // Kinds run from 1 to 4, clear of the null area, and squares that touch, even at a corner,
        // differ. Cell x = 20, z = 5 lies in the second square across and the first deep, which
        // gives 1 + 1 + 0 = 2.
        const int kind = 1 + x / kSquareSide % 2 + 2 * (z / kSquareSide % 2);
        for (unsigned char& area : std::span{_floors->areas + cell.index, cell.count}) {
          if (area != RC_NULL_AREA) area = kind;
        }
      }
    }
  }

  void TracePolygons() {
    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    // Regions merge only within one kind of area. A square has 16 x 16 = 256 cells, below the
    // merging limit of 400, so its pieces can join up again. An island under 16 cells, one square
    // metre, is dropped.
    Require(rcBuildRegionsMonotone(&_context, *_floors, 0, kSmallestIsland, kMergeBelow));
    Require(rcBuildContours(&_context, *_floors, kEdgeError, kLongestEdge, *contours));
    // Without contours npolys stays 0, and Bake returns null.
    if (contours->nconts > 0)
      Require(rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons));
  }

  // No detail mesh is made: heights come from the solids themselves.
  std::unique_ptr<dtNavMesh> Pack() {
    // A query filter passes only polygons that have one of its flags set, so without this no
    // search would find any ground.
    std::fill_n(_polygons->flags, _polygons->npolys, kWalkableFlag);
    dtNavMeshCreateParams plan{};
    plan.verts = _polygons->verts;
    plan.vertCount = _polygons->nverts;
    plan.polys = _polygons->polys;
    plan.polyAreas = _polygons->areas;
    plan.polyFlags = _polygons->flags;
    plan.polyCount = _polygons->npolys;
    plan.nvp = _polygons->nvp;
    plan.walkableHeight = _walker.height;
    plan.walkableRadius = _walker.radius;
    plan.walkableClimb = _walker.stepHeight;
    // The vertices are counted in cells, and these two sizes turn them back into metres.
    plan.cs = kCellSize;
    plan.ch = kCellHeight;
    rcVcopy(plan.bmin, _polygons->bmin);
    rcVcopy(plan.bmax, _polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&plan, &data, &size));
    auto mesh = std::make_unique<dtNavMesh>();
    // The flag hands data over to the mesh, which frees it along with its tile.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
  }

  Bounds _bounds;
  Walker _walker;
  int _height;  // cells
  int _step;    // cells
  rcContext _context{false};
  Owned<rcCompactHeightfield> _floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

std::unique_ptr<dtNavMesh> BakePolygons(std::span<const Solid> solids, const Bounds& bounds,
                                        const Walker& walker) {
  const Vec3 size = bounds.Size();
  if (solids.empty() || size.x < kCellSize || size.z < kCellSize) return nullptr;
  return Baker{bounds, walker}.Bake(solids);
}

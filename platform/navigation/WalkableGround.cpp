#include "platform/navigation/WalkableGround.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "platform/navigation/internal/Baking.h"

namespace {

constexpr int kSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr float kBesideReach = 3;  // how far beside the ground a figure may stand and still walk onto it
constexpr float kMarginReach = 1;  // how far past the ground's edge a destination is still walked up to
constexpr float kRimInset = 0.02f;

const dtQueryFilter kAnyGround;

}  // namespace

WalkableGround::WalkableGround(std::vector<Solid> solids, const Bounds& bounds, const Walker& walker)
    : _solids(std::move(solids)),
      _bounds(bounds),
      _walker(walker),
      _mesh(BakePolygons(_solids, bounds, walker)) {
  if (!_mesh) return;
  _query = std::make_unique<dtNavMeshQuery>();
  _query->init(_mesh.get(), kSearchNodes);
}

WalkableGround::~WalkableGround() = default;

std::optional<Vec3> WalkableGround::NearestPoint(Vec3 point, float radius) const {
  const auto spot = Locate(point, Vec3{radius + _walker.stepHeight});
  if (!spot) return std::nullopt;
  const Vec3 nearest = Footing(spot->point);
  return glm::distance(nearest, point) <= radius ? std::optional{nearest} : std::nullopt;
}

std::vector<Vec3> WalkableGround::FindPath(Vec3 from, Vec3 to) const {
  const auto start = LocateNear(from);
  if (!start) return {};
  auto goal = LocateNear(to);
  if (!goal) goal = Locate(to, _bounds.Size() + glm::abs(to - _bounds.Centre()));
  if (!goal) return {};

  std::vector<Vec3> corners = Corners(*start, *goal);
  if (corners.empty()) return {};
  if (CanStepOff(corners.back(), to)) corners.push_back(to);
  // One who stands in the margin beside a wall need not step out of it before setting off along it.
  if (corners.size() > 1 && CanStepOff(corners[1], from)) corners.erase(corners.begin());
  return corners;
}

Vec3 WalkableGround::Footing(Vec3 point) const {
  const float above = _walker.stepHeight + 0.1f;
  const Ray down{point + kUp * above, -kUp};
  float drop = above + _walker.height / 2;
  const Bounds column{down.At(drop), down.origin};
  for (const Solid& solid : _solids) {
    if (!Intersect(column, solid.bounds)) continue;
    const auto surface = solid.Entry(down, drop);
    if (!surface) continue;
    drop = surface->distance;
    point.y = down.origin.y - drop;
  }
  return point;
}

std::optional<WalkableGround::Spot> WalkableGround::Locate(Vec3 point, Vec3 reach) const {
  if (!_query) return std::nullopt;
  Spot spot;
  _query->findNearestPoly(&point.x, &reach.x, &kAnyGround, &spot.polygon, &spot.point.x);
  return spot.polygon != 0 ? std::optional{spot} : std::nullopt;
}

// Ground at the point's own level comes first, so that a seat beside a crate is not taken for its lid.
std::optional<WalkableGround::Spot> WalkableGround::LocateNear(Vec3 point) const {
  if (const auto level = Locate(point, {kMarginReach, _walker.stepHeight, kMarginReach})) return level;
  return Locate(point, {kBesideReach, _walker.height, kBesideReach});
}

std::vector<Vec3> WalkableGround::Corners(const Spot& start, const Spot& goal) const {
  std::array<dtPolyRef, kMaxPathPolygons> polygons;
  int polygonCount = 0;
  _query->initSlicedFindPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &kAnyGround,
                             DT_FINDPATH_ANY_ANGLE);
  _query->updateSlicedFindPath(kSearchNodes, nullptr);
  _query->finalizeSlicedFindPath(polygons.data(), &polygonCount, kMaxPathPolygons);
  if (polygonCount == 0) return {};

  Vec3 end = goal.point;
  _query->closestPointOnPoly(polygons[polygonCount - 1], &goal.point.x, &end.x, nullptr);
  std::vector<Vec3> corners(kMaxCorners);
  int cornerCount = 0;
  _query->findStraightPath(&start.point.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                           nullptr, &cornerCount, kMaxCorners);
  corners.resize(cornerCount);
  Straighten(corners);
  return corners;
}

// A path through small polygons bends at their corners even in the open.
void WalkableGround::Straighten(std::vector<Vec3>& corners) const {
  for (size_t from = 0; from + 2 < corners.size(); ++from) {
    size_t to = corners.size() - 1;
    while (to > from + 1 && !IsClear(corners[from], corners[to])) --to;
    corners.erase(corners.begin() + from + 1, corners.begin() + to);
  }
}

bool WalkableGround::IsClear(Vec3 from, Vec3 to) const {
  // A corner lies on the rim of several polygons, so the line is drawn a little short at both ends.
  const Vec3 inset = Normalized(to - from) * kRimInset;
  const auto start = Locate(from + inset, {kRimInset, _walker.stepHeight, kRimInset});
  if (!start) return false;
  const Vec3 end = to - inset;
  std::array<dtPolyRef, kMaxPathPolygons> crossed;
  dtRaycastHit hit{.path = crossed.data(), .maxPath = kMaxPathPolygons};
  _query->raycast(start->polygon, &start->point.x, &end.x, &kAnyGround, 0, &hit);
  if (hit.t < 1 || hit.pathCount == 0) return false;

  // The line is followed on the level, and may have ended on the floor below.
  Vec3 arrival;
  _query->closestPointOnPoly(crossed[hit.pathCount - 1], &end.x, &arrival.x, nullptr);
  return std::abs(arrival.y - end.y) < _walker.height / 2;
}

// The ground stops a walker's radius short of every wall, but a cover's seat lies closer than that.
bool WalkableGround::CanStepOff(Vec3 edge, Vec3 to) const {
  const Vec3 step = Flattened(to - edge);
  const float length = glm::length(step);
  if (length > kMarginReach || std::abs(to.y - edge.y) > _walker.height) return false;
  const Vec3 landing = edge + step;
  const Vec3 probe = landing + kUp * _walker.stepHeight;
  if (Footing(probe) == probe) return false;
  const Ray shin{edge + kUp * _walker.stepHeight, Normalized(step)};
  return std::ranges::none_of(_solids,
                              [&](const Solid& solid) { return solid.Entry(shin, length).has_value(); });
}

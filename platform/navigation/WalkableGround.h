// Where a figure can stand among a set of solids, and the ways between those places.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Solid.h"

class dtNavMesh;
class dtNavMeshQuery;

// The figure that the ground is measured for, in metres and degrees.
struct Walker {
  float radius = 0.4f;
  float height = 1.8f;
  float stepHeight = 0.4f;
  float maxSlope = 45;
};

class WalkableGround {
 public:
  WalkableGround(std::vector<Solid> solids, const Bounds& bounds, const Walker& walker);
  ~WalkableGround();

  std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
  // The corners to pass after `from`, ending as near to `to` as one can get. Empty when there is no ground to
  // start on.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  // The point on the very surface within a step of `point`; `point` itself where there is none.
  Vec3 Footing(Vec3 point) const;

 private:
  struct Spot {
    unsigned polygon = 0;
    Vec3 point{0};
  };

  std::optional<Spot> Locate(Vec3 point, Vec3 reach) const;
  std::optional<Spot> LocateNear(Vec3 point) const;
  std::vector<Vec3> Corners(const Spot& start, const Spot& goal) const;
  void Straighten(std::vector<Vec3>& corners) const;
  bool IsClear(Vec3 from, Vec3 to) const;
  bool CanStepOff(Vec3 edge, Vec3 to) const;

  std::vector<Solid> _solids;
  Bounds _bounds;
  Walker _walker;
  std::unique_ptr<dtNavMesh> _mesh;  // none when nothing is walkable
  std::unique_ptr<dtNavMeshQuery> _query;
};

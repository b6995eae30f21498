// The space that a collider fills at one instant, in the world, with its object's scale already applied.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Bounds.h"

class TriangleTree;

struct SurfacePoint {
  float distance = 0;
  Vec3 normal = kUp;
};

struct Solid {
  // A capsule lies along its own Y axis. A sphere is a capsule as long as it is wide.
  enum class Kind { Box, Capsule, Mesh };

  Kind kind = Kind::Box;
  Vec3 centre{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  std::shared_ptr<TriangleTree> triangles;  // of a mesh, measured from `centre`
  Bounds bounds;

  static Solid Box(Vec3 centre, Quat rotation, Vec3 size);
  static Solid Sphere(Vec3 centre, float radius);
  static Solid Capsule(Vec3 centre, Quat rotation, float radius, float height);
  static Solid Triangles(Vec3 origin, Quat rotation, std::shared_ptr<TriangleTree> triangles);

  float Radius() const { return halfSize.x; }
  // From a capsule's centre to the centre of either cap.
  float HalfSpine() const { return halfSize.y - halfSize.x; }
  bool HasShapeOf(const Solid& other) const;

  // Where a ray with a unit direction goes in. A ray that starts inside finds nothing.
  std::optional<SurfacePoint> Entry(const Ray& ray, float maxDistance) const;
  // A mesh is a skin without an inside: it contains no point and overlaps only what its triangles touch.
  bool Contains(Vec3 point) const;
  bool Overlaps(const Solid& other) const;
  // The surface as triangles, three corners to each, facing outwards. A capsule gives a prism around itself.
  std::vector<Vec3> Outline() const;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
         a.min.y <= b.max.y && b.min.y <= a.max.y;
}

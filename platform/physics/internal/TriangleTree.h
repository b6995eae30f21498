// A mesh at one scale, sorted into a tree so that a query visits only the triangles near it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Solid.h"

class btBvhTriangleMeshShape;
class btTriangleMesh;
struct Mesh;

class TriangleTree {
 public:
  // The mesh must have a triangle.
  TriangleTree(const Mesh& mesh, Vec3 scale);
  ~TriangleTree();

  Vec3 Scale() const { return _scale; }
  const Bounds& Extent() const { return _extent; }
  // Three to a triangle.
  const std::vector<Vec3>& Corners() const { return _corners; }

  // The nearest triangle that faces the ray.
  std::optional<SurfacePoint> Entry(const Ray& ray, float maxDistance);
  void ForEachNear(const Bounds& bounds, const std::function<void(Vec3, Vec3, Vec3)>& visit);
  // Sorted on first use: most scenery is never touched.
  btBvhTriangleMeshShape& Shape();

 private:
  Vec3 _scale;
  Bounds _extent;
  std::vector<Vec3> _corners;
  std::unique_ptr<btTriangleMesh> _mesh;
  std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

/*
 * Flattens a mesh into scaled corners and answers ray and box queries about them through a Bullet
 * tree. The constructor fills only the list and its extent; Entry and ForEachNear go through
 * Shape, which builds the tree from the list when first asked. Small callbacks turn Bullet's
 * results back into the game's own types.
 */
#include "platform/physics/internal/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/internal/Convert.h"
#include "platform/render/Mesh.h"

namespace {

struct NearestFront : btTriangleRaycastCallback {
  NearestFront(const btVector3& from, const btVector3& to)
      : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

  // Bullet takes the returned fraction as its new limit and reports only nearer hits, so the last
  // normal kept is the nearest triangle's.
  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
    normal = FromBullet(hitNormal);
    return fraction;
  }

  std::optional<Vec3> normal;
};

struct Visitor : btTriangleCallback {
  explicit Visitor(const std::function<void(Vec3, Vec3, Vec3)>& visit) : visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
  }

  const std::function<void(Vec3, Vec3, Vec3)>& visit;
};

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh, Vec3 scale) : _scale(scale) {
  _corners.reserve(mesh.indices.size());
  for (const auto index : mesh.indices) {
    _corners.push_back(mesh.vertices[index].position * scale);
    _extent.Include(_corners.back());
  }
  // A negative product means that the scale mirrors the mesh and turns its faces inside out.
  // Reversing the whole list turns them back: a b c, d e f becomes f e d, c b a.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  if (mirrored) std::ranges::reverse(_corners);
}

TriangleTree::~TriangleTree() = default;

std::optional<SurfacePoint> TriangleTree::Entry(const Ray& ray, float maxDistance) {
  // The centre's distance plus the whole diagonal reaches past each corner, so cutting a very long
  // ray here loses no hit.
  const float pastEverything = glm::distance(ray.origin, _extent.Centre()) + glm::length(_extent.Size());
  const float length = std::min(maxDistance, pastEverything);
  NearestFront front{ToBullet(ray.origin), ToBullet(ray.At(length))};
  Shape().performRaycast(&front, front.m_from, front.m_to);
  if (!front.normal) return std::nullopt;
  return SurfacePoint{front.m_hitFraction * length, *front.normal};
}

void TriangleTree::ForEachNear(const Bounds& bounds, const std::function<void(Vec3, Vec3, Vec3)>& visit) {
  Visitor visitor{visit};
  Shape().processAllTriangles(&visitor, ToBullet(bounds.min), ToBullet(bounds.max));
}

btBvhTriangleMeshShape& TriangleTree::Shape() {
  if (_shape) return *_shape;
  _mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i + 2 < _corners.size(); i += 3) {
    _mesh->addTriangle(ToBullet(_corners[i]), ToBullet(_corners[i + 1]), ToBullet(_corners[i + 2]));
  }
  // The shape keeps a bare pointer to _mesh; being declared after it, _shape is destroyed first.
  _shape = std::make_unique<btBvhTriangleMeshShape>(_mesh.get(), /*useQuantizedAabbCompression=*/true);
  return *_shape;
}

/*
 * Decides whether two solids overlap. Those whose bounds are apart are dismissed first; a mesh is
 * then tested triangle by triangle, and other shapes by the distance between their cores, less
 * their skins.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/Solid.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/TriangleTree.h"

namespace {

// A convex solid as a sharp core with a skin around it: a capsule is its spine under a skin of its radius.
class Convex {
 public:
  // `_core` points into this very object, so a `Convex` must not be copied or moved.
  explicit Convex(const Solid& solid) : _place(ToBullet(solid.centre, solid.rotation)) {
    if (solid.kind == Solid::Kind::Capsule) {
      // Bullet's capsule height leaves out the round ends. The distance query ignores margins, and
      // a capsule's radius is its margin, so only the spine is measured.
      _core = &_spine.emplace(solid.Radius(), 2 * solid.HalfSpine());
      _skin = solid.Radius();
    } else {
      _core = &_box.emplace(ToBullet(solid.halfSize));
      // Bullet takes the margin off a box's core. At zero the core has the full size.
      _box->setMargin(0);
    }
  }

  bool Touches(const Convex& other) const {
    // Capsules of radius 0.3 and 0.2 touch once their spines are no more than 0.5 apart.
    return IsWithin(_skin + other._skin, *other._core, other._place);
  }
  bool Touches(const btTriangleShape& triangle, const btTransform& place) const {
    return IsWithin(_skin, triangle, place);
  }

 private:
  bool IsWithin(float reach, const btConvexShape& other, const btTransform& otherPlace) const {
    btGjkEpaSolver2::sResults gap;
    const bool apart = btGjkEpaSolver2::Distance(_core, _place, &other, otherPlace, {1, 0, 0}, gap);
    // When the cores are not apart, the query may also have failed to find an answer; only a
    // proven penetration counts as touching.
    return apart ? gap.distance <= reach : gap.status == btGjkEpaSolver2::sResults::Penetrating;
  }

  btTransform _place;
  std::optional<btBoxShape> _box;
  std::optional<btCapsuleShape> _spine;
  const btConvexShape* _core = nullptr;
  float _skin = 0;
};

bool TouchesSkin(const Solid& mesh, const Solid& other) {
  const Convex convex{other};
  const btTransform place = ToBullet(mesh.centre, mesh.rotation);
  // The tree is searched in the mesh's own axes, so the bounds are taken there, while `place` puts
  // the triangles found into the world.
  const Mat4 intoMesh = glm::inverse(ComposeMatrix(mesh.centre, mesh.rotation, Vec3{1}));
  bool touches = false;
  mesh.triangles->ForEachNear(other.bounds.Transformed(intoMesh), [&](Vec3 a, Vec3 b, Vec3 c) {
    // After the first hit the remaining triangles are still visited, but no longer tested.
    touches = touches || convex.Touches({ToBullet(a), ToBullet(b), ToBullet(c)}, place);
  });
  return touches;
}

// Of two meshes, one stands in as the box around it.
Solid AsConvex(const Solid& solid) {
  if (solid.kind != Solid::Kind::Mesh) return solid;
  const Bounds& extent = solid.triangles->Extent();
  // The extent need not be centred on the mesh's origin, so its centre is rotated into the world
  // as well.
  return Solid::Box(solid.centre + solid.rotation * extent.Centre(), solid.rotation, extent.Size());
}

}  // namespace

bool Solid::Overlaps(const Solid& other) const {
  if (!Intersect(bounds, other.bounds)) return false;
  if (kind == Kind::Mesh) return TouchesSkin(*this, AsConvex(other));
  if (other.kind == Kind::Mesh) return TouchesSkin(other, *this);
  return Convex{*this}.Touches(Convex{other});
}

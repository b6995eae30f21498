/*
 * Connects the colliders to Bullet. An assembly turns solids into the child shapes of one compound
 * and can tell whether it still matches a list of colliders, or which of them a contact belongs
 * to. The world is set up to be repeatable and to ask a filter about pairs of parts, so that
 * related bodies and ignored colliders pass through each other. Contacts are gathered after
 * substeps and handed to the touch record together.
 */
#include "platform/physics/internal/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "platform/physics/BodyJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Touches.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/TriangleTree.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kThinnest = 0.005f;  // half sizes, in metres
constexpr float kRounding = 0.004f;  // of the edges of boxes and hulls
constexpr float kTouchingGap = 0.01f;
constexpr int kPooledContacts = 128;  // more are allocated one by one
constexpr int kSolverRounds = 12;

// Bullet sets both pools aside when the configuration is built, so a small world would pay for
// large ones too.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return pools;
}

std::unique_ptr<btCollisionShape> MakeHull(const TriangleTree& triangles) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Bounds are left alone while points are added and worked out once at the end, after the margin
  // that they include is set.
  for (const Vec3& corner : triangles.Corners())
    hull->addPoint(ToBullet(corner), /*recalculateLocalAabb=*/false);
  hull->optimizeConvexHull();
  hull->setMargin(kRounding);
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid, Assembly::Meshes meshes) {
  if (solid.kind == Solid::Kind::Mesh) {
    if (meshes == Assembly::Meshes::AsHulls) return MakeHull(*solid.triangles);
    // The wrapper gives each part a shape of its own to hang its collider on, while the triangles
    // stay shared. It only points at the tree's shape, so the tree has to outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&solid.triangles->Shape(), btVector3{1, 1, 1});
  }
  // Very flat solids are thickened: a plate with a half size of 0.0005 becomes one centimetre
  // thick.
  const Vec3 half = glm::max(solid.halfSize, kThinnest);
  if (solid.kind == Solid::Kind::Box) {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet takes a box's margin out of its size, so the box does not grow; a hull grows by its
    // margin.
    box->setMargin(kRounding);
    return box;
  }
  if (solid.HalfSpine() < kThinnest) return std::make_unique<btSphereShape>(half.x);
  // Bullet wants the distance between the centres of the caps, not the full height: radius 0.3 and
  // half height 0.9 give 1.2.
  return std::make_unique<btCapsuleShape>(half.x, 2 * solid.HalfSpine());
}

bool IsTiedTo(const RigidBody& body, const RigidBody& other) {
  bool tied = false;
  body.Object().ForEach<BodyJoint>(
      [&](const BodyJoint& joint) { tied = tied || (joint.Enabled() && joint.Connected() == &other); });
  return tied;
}

bool AreRelated(const RigidBody& a, const RigidBody& b) {
  // Two bodies without a family have equal, empty references, hence the first check. A joint knows
  // only the body it connects to, so both directions are asked.
  return (a.family && a.family == b.family) || IsTiedTo(a, b) || IsTiedTo(b, a);
}

// The user pointer of a part's shape is its collider.
bool MayCollide(const btCollisionShape* shapeA, const btCollisionShape* shapeB) {
  const auto* a = static_cast<const Collider*>(shapeA->getUserPointer());
  const auto* b = static_cast<const Collider*>(shapeB->getUserPointer());
  // A shape that carries no collider cannot be judged, so its pair is let through.
  if (!a || !b) return true;
  const RigidBody* bodyA = a->Body();
  const RigidBody* bodyB = b->Body();
  return !(bodyA && bodyB && AreRelated(*bodyA, *bodyB)) && !a->Ignores(*b);
}

// Expects the object's user pointer to be its assembly.
Collider* ColliderOf(const btCollisionObject* object, int index) {
  return static_cast<const Assembly*>(object->getUserPointer())->ColliderAt(index);
}

}  // namespace

void Assembly::Add(Collider& collider, const btTransform& place, Meshes meshes) {
  const Solid& solid = collider.WorldSolid();
  // The part owns the shape and the compound merely points to it, so parts must stay as long as
  // the compound uses them. The count of ignored colliders is kept for `Fits` to compare.
  _parts.push_back({collider, solid, collider.IgnoredCount(), MakeShape(solid, meshes)});
  _parts.back().shape->setUserPointer(&collider);
  _whole.addChildShape(place, _parts.back().shape.get());
}

// Demands the same colliders in the same order, with unchanged shapes and as many ignored
// colliders as when they were added.
bool Assembly::Fits(const std::vector<Collider*>& colliders) const {
  return std::ranges::equal(_parts, colliders, [](const Part& part, const Collider* collider) {
    return collider && part.collider.Get() == collider && part.solid.HasShapeOf(collider->WorldSolid()) &&
           part.ignoredCount == collider->IgnoredCount();
  });
}

// For a mesh Bullet names the triangle in place of the part, but an exact mesh is always alone in its object.
Collider* Assembly::ColliderAt(int index) const {
  // An index outside the list falls back to the first part, so the assembly must have at least
  // one.
  const bool namesPart = index >= 0 && index < static_cast<int>(_parts.size());
  return _parts[namesPart ? index : 0].collider.Get();
}

Dynamics::Dynamics() : _configuration(SmallPools()) {
  // This hook is global to Bullet and not a setting of this world.
  gCompoundChildShapePairCallback = MayCollide;
  // Sorts the overlapping pairs, so that their order does not depend on how they happened to be
  // stored.
  _world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  _world.getSolverInfo().m_numIterations = kSolverRounds;
  // Whatever starts inside something else is eased out of it and not flung.
  _world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
}

void Dynamics::NoteContacts() {
  // Numbers the substeps so that a meeting can remember the one it began in.
  ++_substep;
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points that are still apart, with a positive distance; up to a
      // centimetre counts as touching.
      if (point.getDistance() > kTouchingGap) continue;
      Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
      Meeting& meeting = _meetings.try_emplace({a->Id(), b->Id()}, Meeting{a, b, _substep}).first->second;
      // A pair keeps the contacts of the first substep in which it met. If it touches in substeps
      // 1 and 2, those of 2 are passed over, so a step does not report the same spot repeatedly.
      if (meeting.substep != _substep) continue;
      // Bullet's normal on B points towards A, which is what `Touches::AddContact` expects.
      meeting.contacts.push_back(
          {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    }
  }
}

void Dynamics::HandOverContacts(Touches& touches) {
  // Taking the meetings out leaves the record empty for the next step.
  for (const auto& [ids, meeting] : std::exchange(_meetings, {})) {
    for (const ContactPoint& contact : meeting.contacts) touches.AddContact(*meeting.a, *meeting.b, contact);
  }
}

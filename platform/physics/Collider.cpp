/*
 * Places collider shapes in the world on demand. Asking for the solid or the body compares the
 * object's pose version with the one last used, and only a difference or the stale mark makes
 * Follow look up the body and place the shape again. The shapes differ only in Place, which
 * applies the object's scale to their sizes.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/TriangleTree.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

// A disabled body is passed over, and the search goes on upwards.
RigidBody* NearestBody(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    RigidBody* body = object->Find<RigidBody>();
    if (body && body->Enabled()) return body;
  }
  return nullptr;
}

}  // namespace

const Solid& Collider::WorldSolid() const {
  if (_stale || _poseVersion != Object().PoseVersion()) Follow();
  return _solid;
}

RigidBody* Collider::Body() const {
  // Called for its side effect, which brings _body up to date.
  WorldSolid();
  return _body.Get();
}

void Collider::Follow() const {
  // A change of parent shows only as a move, and may have put it under another body.
  const bool hasOwnBody = !_stale && _body && &_body->Object() == &Object();
  // A body on the same object is the nearest possible, so a mere move cannot change the answer.
  if (!hasOwnBody) _body = NearestBody(&Object());
  _solid = Place();
  _poseVersion = Object().PoseVersion();
  _stale = false;
}

void Collider::Ignore(Collider& other) {
  // Both sides note each other, so either gives the same answer, and this check keeps a pair from
  // being entered twice.
  if (Ignores(other)) return;
  _ignored.emplace_back(other);
  other._ignored.emplace_back(*this);
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(_ignored, [&](const auto& ignored) { return ignored.Get() == &other; });
}

void Collider::OnWake() { _id = Service<PhysicsWorld>().NextId(); }

void Collider::OnEnable() {
  _stale = true;
  Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

Solid BoxCollider::Place() const {
  return Solid::Box(Object().PointToWorld(_centre), Object().Rotation(), _size * Object().WorldScale());
}

Solid SphereCollider::Place() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  // A sphere cannot stretch unevenly, so the largest scale wins: radius 0.5 under scale (1, 2, 3)
  // becomes 1.5.
  return Solid::Sphere(Object().PointToWorld(_centre), _radius * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 centre, Vec3 axis)
    : _radius(radius), _height(height), _centre(centre), _tilt(FromToRotation(kUp, axis)) {}

Solid CapsuleCollider::Place() const {
  const Vec3 scale = Object().WorldScale();
  const glm::mat3 axes = glm::mat3_cast(_tilt);
  // The columns of axes are the capsule's own directions within the object. For a capsule lying
  // along x, a scale of (2, 1, 1) doubles its height and leaves its radius alone.
  const float across = std::max(glm::length(axes[0] * scale), glm::length(axes[2] * scale));
  return Solid::Capsule(Object().PointToWorld(_centre), Object().Rotation() * _tilt, _radius * across,
                        _height * glm::length(axes[1] * scale));
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {
  if (!_mesh || _mesh->TriangleCount() == 0) throw std::invalid_argument("a mesh collider needs triangles");
}

Solid MeshCollider::Place() const {
  const Vec3 scale = Object().WorldScale();
  // The scale is built into the tree, so moving and turning reuse it and only a new scale costs a
  // rebuild.
  if (!_triangles || _triangles->Scale() != scale) _triangles = std::make_shared<TriangleTree>(*_mesh, scale);
  return Solid::Triangles(Object().Position(), Object().Rotation(), _triangles);
}

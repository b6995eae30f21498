/*
 * Carries a free body into Bullet's world and its motion back to the scene. Before a step
 * `TakeOrders` passes on settings, velocities and shoves; after it `Report` fetches the result,
 * and `Show` poses the object between the last two results. Bullet places a body by its centre of
 * mass, while the poses kept here are of the object's origin, so `PutAt` and `Report` convert
 * between them with `_centreOfMass`. What the game changes in between is found by comparing it
 * with what was last reported or shown.
 */
#include "platform/physics/internal/MovingBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/internal/Convert.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

// Bullet takes a mass of zero to mean an immovable body, so a free one must stay above it.
constexpr float kLightest = 0.001f;  // kilograms
// A thin rod with its true inertia would whirl about its length and shake its joints apart.
constexpr float kLeastInertiaPerKilogram = 0.01f;
constexpr float kRestingSpeed = 0.12f;
constexpr float kRestingSpin = 0.6f;
constexpr float kRollingFriction = 0.01f;
constexpr float kReachMargin = 0.25f;
constexpr float kPartTolerance = 0.005f;

// Averages the centres of the bounding boxes, weighted by their volumes. The list must not be
// empty, or this divides zero by zero.
Vec3 CentreOfMass(const std::vector<Collider*>& colliders) {
  Vec3 weighted{0};
  float total = 0;
  for (const Collider* collider : colliders) {
    // The padding gives a flat collider some weight: a plate of 1 by 1 by 0 m counts as 1.005 ×
    // 1.005 × 0.005, about 0.005 cubic metres.
    const Vec3 size = collider->WorldBounds().Size() + kPartTolerance;
    const float volume = size.x * size.y * size.z;
    weighted += collider->WorldBounds().Centre() * volume;
    total += volume;
  }
  return weighted / total;
}

// Bullet multiplies motion by these factors: 0 on a frozen axis, 1 on a free one.
Vec3 Freedom(glm::bvec3 frozen) { return Vec3{1} - Vec3{frozen}; }

// With a step of 0.02 s, a drag of 5 keeps 0.9 of the speed. A drag of 60 would give -0.2 and
// reverse the motion, so it is clamped to 0.
float KeptAfterStep(float drag) { return Clamp01(1 - drag * Time::kFixedStep); }

}  // namespace

MovingBody::MovingBody(Dynamics& dynamics, RigidBody& owner, const std::vector<Collider*>& colliders)
    : _dynamics(dynamics), _owner(owner), _flight(owner._flight) {
  const SceneObject& object = owner.Object();
  _previous = _current = {object.Position(), object.Rotation()};
  _shown = {object.LocalPosition(), object.LocalRotation()};
  if (!colliders.empty()) {
    _centreOfMass = glm::conjugate(_current.rotation) * (CentreOfMass(colliders) - _current.position);
  }
  // `PlaceWithin` measures from the body's transform, so the body must stand in its place, centre
  // of mass included, before any collider is added.
  PutAt(_current);
  for (Collider* collider : colliders) {
    _assembly.Add(*collider, PlaceWithin(collider->WorldSolid()), Assembly::Meshes::AsHulls);
  }
  if (!colliders.empty()) {
    btVector3 inertia;
    // This is the inertia for one kilogram; `TakeSettings` scales it by the mass, which may change
    // at any time.
    _assembly.Shape().calculateLocalInertia(1, inertia);
    _inertiaPerKilogram = glm::max(FromBullet(inertia), kLeastInertiaPerKilogram);
  }

  _body.setCollisionShape(&_assembly.Shape());
  _body.setUserPointer(&_assembly);
  // Without this flag, adding the body to the world would give it the world's gravity.
  // `TakeSettings` sets its own.
  _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  _body.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  _body.setRollingFriction(kRollingFriction);
  _body.setSpinningFriction(kRollingFriction);
  // A body without colliders has an empty shape, and a mask of 0 lets it meet nothing.
  const int meets = colliders.empty() ? 0 : int{btBroadphaseProxy::AllFilter};
  _dynamics.World().addRigidBody(&_body, btBroadphaseProxy::DefaultFilter, meets);
}

MovingBody::~MovingBody() { _dynamics.World().removeRigidBody(&_body); }

bool MovingBody::IsMadeOf(const std::vector<Collider*>& colliders) const {
  if (!_assembly.Fits(colliders)) return false;
  for (size_t i = 0; i < colliders.size(); ++i) {
    // Colliders on the body's own object move with it. Those on other objects may have shifted
    // against it, and 5 mm of that is tolerated.
    if (&colliders[i]->Object() == &_owner->Object()) continue;
    const btTransform& built = _assembly.PlaceOf(static_cast<int>(i));
    const btTransform now = PlaceWithin(colliders[i]->WorldSolid());
    if (now.getOrigin().distance(built.getOrigin()) > kPartTolerance) return false;
  }
  return true;
}

int MovingBody::Depth() const {
  int depth = 0;
  for (const SceneObject* above = _owner->Object().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

Bounds MovingBody::Reach() const {
  btVector3 min, max;
  _body.getAabb(min, max);
  // At 5 m/s and a step of 0.02 s the margin is 0.25 + 0.1 = 0.35 m on every side.
  const float margin = kReachMargin + Speed() * Time::kFixedStep;
  return {FromBullet(min) - margin, FromBullet(max) + margin};
}

void MovingBody::TakeOrders() {
  RigidBody& owner = *_owner;
  TakeSettings();
  // `Report` left Bullet's own velocities in the owner, so a difference means that the game has
  // set new ones. Without such a change a sleeping body is left asleep.
  const bool disturbed = !owner._shoves.empty() || owner._velocity != FromBullet(_body.getLinearVelocity()) ||
                         owner._spin != FromBullet(_body.getAngularVelocity());
  if (disturbed) Wake();
  if (!IsAwake()) return;

  _body.setLinearVelocity(ToBullet(owner._velocity));
  _body.setAngularVelocity(ToBullet(owner._spin));
  // The exchange empties the queue, so each shove acts once. It becomes an impulse for the whole
  // step, however many substeps follow.
  for (const RigidBody::Shove& shove : std::exchange(owner._shoves, {})) {
    const btVector3 lever =
        shove.point ? ToBullet(*shove.point) - _body.getCenterOfMassPosition() : ToBullet(Vec3{0});
    _body.applyImpulse(ToBullet(shove.force * Time::kFixedStep), lever);
    _body.applyTorqueImpulse(ToBullet(shove.torque * Time::kFixedStep));
  }

  // Drag is applied here, once per step. The cap then shortens the spin but keeps its axis: 20
  // rad/s under a limit of 7 is scaled by 0.35.
  btVector3 spin = _body.getAngularVelocity() * _body.getAngularFactor() * KeptAfterStep(owner.angularDrag);
  if (spin.length() > owner.maxSpin) spin *= owner.maxSpin / spin.length();
  _body.setAngularVelocity(spin);
  _body.setLinearVelocity(_body.getLinearVelocity() * _body.getLinearFactor() * KeptAfterStep(owner.drag));
}

void MovingBody::TakeSettings() {
  const RigidBody& owner = *_owner;
  const btVector3 gravity{0, owner.useGravity ? Physics::kGravity : 0, 0};
  const btVector3 moves = ToBullet(Freedom(owner.frozen.position));
  const btVector3 turns = ToBullet(Freedom(owner.frozen.rotation));
  // A sleeping body would not react to these, such as gravity being switched on. The comparison
  // must come before the new values overwrite the old ones.
  if (gravity != _body.getGravity() || moves != _body.getLinearFactor() || turns != _body.getAngularFactor())
    Wake();

  const float mass = std::max(owner.mass, kLightest);
  _body.setLinearFactor(moves);
  _body.setAngularFactor(turns);
  _body.setMassProps(mass, ToBullet(_inertiaPerKilogram * mass));
  // `setMassProps` changes the inertia along the body's own axes only. This brings it into world
  // axes, which the torques in `TakeOrders` rely on.
  _body.updateInertiaTensor();
  _body.setGravity(gravity);
  _body.setFriction(owner.friction);
}

void MovingBody::Report() {
  const btTransform& place = _body.getWorldTransform();
  _previous = _current;
  _current.rotation = glm::normalize(FromBullet(place.getRotation()));
  // The reverse of `PutAt`: from the centre of mass back to the object's origin.
  _current.position = FromBullet(place.getOrigin()) - _current.rotation * _centreOfMass;
  _owner->_velocity = FromBullet(_body.getLinearVelocity());
  _owner->_spin = FromBullet(_body.getAngularVelocity());
  _owner->_resting = !IsAwake();
}

void MovingBody::RideAlong() {
  // The shift counts only from a carrier that was already there at the last `Show`; a new one has
  // no earlier position to compare with.
  if (!_carrier || _carrier.Get() != Carrier()) return;
  const Vec3 shift = _carrier->Position() - _carrierPosition;
  if (shift == Vec3{0}) return;
  // Both poses shift alike, so the motion between them stays the same. The body's velocity is
  // untouched, and a sleeping body is not woken.
  _previous.position += shift;
  _current.position += shift;
  PutAt(_current);
}

void MovingBody::Show(float fraction) {
  // This must look at the object before the lines below overwrite its pose. A jointed body takes
  // no new place from the game.
  if (!IsJointed()) NoticeBeingMoved();
  SceneObject& object = _owner->Object();
  object.SetPosition(Lerp(_previous.position, _current.position, fraction));
  object.SetRotation(Slerp(_previous.rotation, _current.rotation, fraction));
  // Kept relative to the parent, so that a parent's movement does not pass for a move of this
  // object.
  _shown = {object.LocalPosition(), object.LocalRotation()};
  _carrier = Carrier();
  if (_carrier) _carrierPosition = _carrier->Position();
}

SceneObject* MovingBody::Carrier() const {
  return _owner->family ? _owner->family.Get() : _owner->Object().Parent();
}

// Position and rotation are taken apart: a walker turned by the mouse in every frame keeps his pace.
void MovingBody::NoticeBeingMoved() {
  const SceneObject& object = _owner->Object();
  const bool moved = object.LocalPosition() != _shown.position;
  const bool turned = object.LocalRotation() != _shown.rotation;
  if (!moved && !turned) return;
  // Both poses are set, so that the object does not glide from the old place to the new one.
  if (moved) _previous.position = _current.position = object.Position();
  if (turned) _previous.rotation = _current.rotation = object.Rotation();
  PutAt(_current);
  Wake();
}

void MovingBody::PutAt(const Pose& pose) {
  _body.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * _centreOfMass, pose.rotation));
}

btTransform MovingBody::PlaceWithin(const Solid& solid) const {
  return _body.getWorldTransform().inverseTimes(ToBullet(solid.centre, solid.rotation));
}

/*
 * Switches a body between kinematic and free and collects the forces on it. While it is both free
 * and enabled it has a flight number and stands in the world's list; leaving that state takes it
 * off the list and wipes its motion and pending shoves. Setting a velocity or pushing also ends
 * its rest.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

// One number that is not finite would spread to everything the body touches.
bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(_kinematic, kinematic) == kinematic) return;
  if (kinematic) return EndFlight();
  // The flight starts before the event, so handlers meet a body that is already free and can give
  // it a velocity. A disabled body raises the event too, but its flight waits for `OnEnable`.
  if (ActiveAndEnabled()) BeginFlight();
  Released();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (_kinematic || !IsFinite(velocity)) return;
  _velocity = velocity;
  _resting = false;
}

void RigidBody::SetAngularVelocity(Vec3 spin) {
  if (_kinematic || !IsFinite(spin)) return;
  _spin = spin;
  _resting = false;
}

void RigidBody::AddExplosionForce(float power, Vec3 centre, float radius, float lift) {
  const Vec3 position = Object().Position();
  // Falls off in a straight line: 2 metres from the centre of a 5 metre blast leaves 0.6 of the
  // power. A radius of 0 or less means full power at any distance.
  const float share = radius > 0 ? Clamp01(1 - glm::distance(position, centre) / radius) : 1;
  AddForceAt(Normalized(position - centre + kUp * lift) * power * share, position);
}

void RigidBody::OnEnable() {
  ReclaimColliders();
  if (!_kinematic) BeginFlight();
}

void RigidBody::OnDisable() {
  ReclaimColliders();
  EndFlight();
}

void RigidBody::Push(const Shove& shove) {
  if (_kinematic || !IsFinite(shove.force + shove.torque)) return;
  // An empty shove must not wake a resting body.
  if (shove.force == Vec3{0} && shove.torque == Vec3{0}) return;
  _shoves.push_back(shove);
  _resting = false;
}

void RigidBody::BeginFlight() {
  // Keeps the body from being listed twice.
  if (_flight != 0) return;
  auto& world = Service<PhysicsWorld>();
  _flight = world.NextId();
  world.Add(*this);
}

void RigidBody::EndFlight() {
  // A body without a flight was never listed, as when a kinematic one is disabled, so there is
  // nothing to remove.
  if (std::exchange(_flight, 0) != 0) Service<PhysicsWorld>().Remove(*this);
  _velocity = _spin = Vec3{0};
  _shoves.clear();
  _resting = false;
}

void RigidBody::ReclaimColliders() {
  // While its object comes or goes as a whole, the colliders look after themselves.
  if (!Object().ActiveInHierarchy()) return;
  for (Collider* collider : Object().FindAllInChildren<Collider>()) collider->_stale = true;
}

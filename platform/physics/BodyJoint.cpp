/*
 * Remembers how the object was turned at rest, towards the other body or the world, and is known
 * to the physics world only while enabled.
 */
#include "platform/physics/BodyJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void BodyJoint::Connect(RigidBody& other) {
  _connected = other;
  _tiedToWorld = false;
  // For a unit quaternion the conjugate is the inverse, so RestRotation undoes this by multiplying
  // with the other body's present rotation.
  _rest = glm::conjugate(other.Object().Rotation()) * Object().Rotation();
}

bool BodyJoint::IsLoose() const { return !_tiedToWorld && !(_connected && _connected->ActiveAndEnabled()); }

Quat BodyJoint::RestRotation() const { return _connected ? _connected->Object().Rotation() * _rest : _rest; }

void BodyJoint::OnWake() {
  if (_tiedToWorld) _rest = Object().Rotation();
}

void BodyJoint::OnEnable() { Service<PhysicsWorld>().Add(*this); }

void BodyJoint::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

/*
 * Keeps one collider in Bullet's world as an object without mass, from construction to
 * destruction, and moves it when `Follow` is called.
 */
#include "platform/physics/internal/Obstacle.h"

#include "platform/physics/Collider.h"
#include "platform/physics/internal/Convert.h"

Obstacle::Obstacle(Dynamics& dynamics, Collider& collider) : _dynamics(dynamics), _collider(collider) {
  _assembly.Add(collider, btTransform::getIdentity(), Assembly::Meshes::Exact);
  _object.setCollisionShape(&_assembly.Shape());
  _object.setUserPointer(&_assembly);
  _object.setFriction(1);  // frictions multiply, so the body's own decides
  // Bullet skips pairs in which neither object is active, so a sleeping body on an obstacle costs
  // no contact work.
  _object.setActivationState(ISLAND_SLEEPING);
  Follow();
  _dynamics.World().addCollisionObject(&_object);
}

Obstacle::~Obstacle() { _dynamics.World().removeCollisionObject(&_object); }

bool Obstacle::Follow() {
  const Solid& solid = _collider->WorldSolid();
  const btTransform place = ToBullet(solid.centre, solid.rotation);
  _bounds = solid.bounds;
  // The result tells the caller whether bodies nearby need waking.
  if (place == _object.getWorldTransform()) return false;
  _object.setWorldTransform(place);
  return true;
}

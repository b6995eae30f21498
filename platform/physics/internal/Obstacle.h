// A static or kinematic collider in Bullet's world. It stops free bodies and shoulders them aside, but hands
// them no speed: a figure that is teleported or animated flings nothing.
#pragma once

#include "platform/physics/internal/Dynamics.h"

class Obstacle {
 public:
  Obstacle(Dynamics& dynamics, Collider& collider);
  Obstacle(const Obstacle&) = delete;
  ~Obstacle();

  bool Fits() const { return _assembly.Fits({_collider.Get()}); }
  // True when the collider had moved.
  bool Follow();
  const Bounds& LastBounds() const { return _bounds; }

 private:
  Dynamics& _dynamics;
  Ref<Collider> _collider;
  Assembly _assembly;
  btCollisionObject _object;
  Bounds _bounds;
};

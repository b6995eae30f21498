// A component inherits one of these to hear from physics. News comes after a fixed step, to the enabled
// components on the collider's object and on its body's object. A stay follows in every step after the entry.
#pragma once

#include <vector>

#include "platform/math/Math.h"

class Collider;

// Both sides hear: the trigger, and what entered it.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Also when the other was switched off, but not when it was destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // out of the other collider, towards the listener's
};

struct Collision {
  Collider& other;
  std::vector<ContactPoint> contacts;  // at least one, except on exit
};

// Two colliders collide when at least one of them belongs to a free body.
class CollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  ~CollisionListener() = default;
};

class JointListener {
 public:
  // A joint on its object gave way under `force` newtons.
  virtual void OnJointBreak(float force) = 0;

 protected:
  ~JointListener() = default;
};

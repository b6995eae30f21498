// A `BodyJoint` in Bullet's world, for as long as one of its two ends is a free body.
#pragma once

#include "platform/physics/internal/Dynamics.h"

class BodyJoint;
class MovingBody;
class RigidBody;

class Link {
 public:
  // An end that is not a free body is null.
  Link(Dynamics& dynamics, BodyJoint& joint, MovingBody* own, MovingBody* other);
  Link(const Link&) = delete;
  ~Link();

  BodyJoint* Joint() const { return _joint.Get(); }
  bool Holds(const MovingBody& body) const { return &body == _own || &body == _other; }
  // The joint still holds, and its held end has not been set free.
  bool IsCurrent() const;
  // Before each substep.
  void Prepare(float seconds);
  bool IsBroken() const { return !_constraint->isEnabled(); }
  // In newtons, during the last substep in which it held.
  float Pull() const { return _feedback.m_appliedForceBodyA.length(); }

 private:
  btTransform HeldPlace() const;
  void SetLimits(const BodyJoint& joint);

  Dynamics& _dynamics;
  Ref<BodyJoint> _joint;
  MovingBody* _own;
  MovingBody* _other;
  Ref<RigidBody> _heldBy;                  // the kinematic end, if there is one
  btRigidBody _held{0, nullptr, nullptr};  // stands in for that end, or for the world
  btJointFeedback _feedback;
  std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
};

/*
 * Ties two bodies together with a Bullet constraint that locks the three linear axes and limits
 * the three angular ones. An end that is not a free body is played by `_held`, which has no mass
 * and is not added to the world; `Prepare` moves it to its place before each substep. The
 * constraint refers to the bodies at both ends, so they must outlive the link.
 */
#include "platform/physics/internal/Link.h"

#include "platform/physics/BodyJoint.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/MovingBody.h"
#include "platform/scene/SceneObject.h"

namespace {

// Angles are measured about X, then Z, then Y, and the middle one loses its meaning at a right angle.
constexpr int kMiddleAxis = 2;
constexpr float kWidestMiddleAngle = Radians(80);
constexpr int kFirstAngularAxis = 3;

}  // namespace

Link::Link(Dynamics& dynamics, BodyJoint& joint, MovingBody* own, MovingBody* other)
    : _dynamics(dynamics), _joint(joint), _own(own), _other(other) {
  const SceneObject& object = joint.Object();
  if (!own || !other) _heldBy = own ? joint.Connected() : object.Find<RigidBody>();
  // The frames below are computed from this transform, so it must be set before them.
  _held.setWorldTransform(HeldPlace());

  btRigidBody& a = own ? own->Body() : _held;
  btRigidBody& b = other ? other->Body() : _held;
  const Vec3 pivot = object.PointToWorld(joint.anchor);
  const auto frameIn = [&](const btRigidBody& body, Quat rotation) {
    return body.getWorldTransform().inverseTimes(ToBullet(pivot, rotation));
  };
  // Both frames share the pivot, but one has the present rotation and the other the rest rotation,
  // so the angles measure the bend away from rest.
  _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameIn(a, object.Rotation()),
                                                                 frameIn(b, joint.RestRotation()), RO_XZY);
  // Too near the right angle, the present pose becomes the zero of all three angles, and the
  // limits then count from there. This must precede `SetLimits`, which reads the angles.
  if (std::abs(_constraint->getAngle(kMiddleAxis)) > kWidestMiddleAngle) {
    _constraint->setFrames(frameIn(a, object.Rotation()), frameIn(b, object.Rotation()));
  }
  SetLimits(joint);
  _constraint->setJointFeedback(&_feedback);
  _dynamics.World().addConstraint(_constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

Link::~Link() {
  _dynamics.World().removeConstraint(_constraint.get());
  // A sleeping body would not notice that its joint is gone and would hang where it was.
  for (MovingBody* end : {_own, _other}) {
    if (end) end->Wake();
  }
}

bool Link::IsCurrent() const {
  return _joint && _joint->ActiveAndEnabled() && !_joint->IsLoose() && (!_heldBy || _heldBy->IsKinematic());
}

void Link::Prepare(float seconds) {
  // Bullet clears the feedback when it sets up a joint, even a disabled one. Detaching it keeps
  // the force that `Pull` reports.
  if (IsBroken()) return _constraint->setJointFeedback(nullptr);
  _held.setWorldTransform(HeldPlace());
  // Bullet compares impulses, so the force is multiplied by the substep: 600 N over 0.01 s gives 6
  // N·s. An infinite force is cut to Bullet's largest value.
  _constraint->setBreakingImpulseThreshold(std::min(_joint->breakForce * seconds, SIMD_INFINITY));
}

btTransform Link::HeldPlace() const {
  if (!_heldBy) return btTransform::getIdentity();
  return ToBullet(_heldBy->Object().Position(), _heldBy->Object().Rotation());
}

// An animation may have bent the joint past its limits. They widen to that pose, so it does not snap back.
void Link::SetLimits(const BodyJoint& joint) {
  for (int axis = 0; axis < 3; ++axis) {
    const float angle = _constraint->getAngle(axis);
    const float min = Radians(joint.minAngles[axis]);
    const float max = Radians(joint.maxAngles[axis]);
    const int index = kFirstAngularAxis + axis;
    _constraint->setLimit(axis, 0, 0);
    // Equal limits lock the axis at the angle it has now, not at the limit itself, and it needs no
    // motor.
    if (min == max) {
      _constraint->setLimit(index, angle, angle);
      continue;
    }
    // With limits of -30 and 45 degrees and a present angle of 60, the range becomes -30 to 60.
    _constraint->setLimit(index, std::min(min, angle), std::max(max, angle));
    // A motor that tries to stand still is friction.
    _constraint->enableMotor(index, joint.stiffness > 0);
    _constraint->setMaxMotorForce(index, joint.stiffness);
  }
}

// A free `RigidBody` in Bullet's world. It is made anew whenever the body's colliders change.
#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/Dynamics.h"

class MovingBody {
 public:
  MovingBody(Dynamics& dynamics, RigidBody& owner, const std::vector<Collider*>& colliders);
  MovingBody(const MovingBody&) = delete;
  ~MovingBody();

  const RigidBody* Owner() const { return _owner.Get(); }
  // Its owner has been free and enabled ever since it was made.
  bool IsCurrent() const { return _owner && _owner->_flight == _flight; }
  bool IsMadeOf(const std::vector<Collider*>& colliders) const;
  // How many objects lie above its own.
  int Depth() const;

  btRigidBody& Body() { return _body; }
  bool IsJointed() const { return _body.getNumConstraintRefs() > 0; }
  bool IsAwake() const { return _body.isActive(); }
  void Wake() { _body.activate(); }
  float Speed() const { return _body.getLinearVelocity().length(); }
  // All that it could touch during the coming step.
  Bounds Reach() const;

  // Before a step: the owner's settings, velocities and forces.
  void TakeOrders();
  // After a step.
  void Report();
  // Goes along with its carrier. All bodies do this before any is shown, which would move a carrier too.
  void RideAlong();
  // Poses the object that far between the last two steps.
  void Show(float fraction);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void TakeSettings();
  SceneObject* Carrier() const;
  void NoticeBeingMoved();
  void PutAt(const Pose& pose);
  btTransform PlaceWithin(const Solid& solid) const;

  Dynamics& _dynamics;
  Ref<RigidBody> _owner;
  int _flight;
  Assembly _assembly;
  Vec3 _centreOfMass{0};  // from the object's origin, along its axes, in metres
  Vec3 _inertiaPerKilogram{1};
  btRigidBody _body{1, nullptr, nullptr};
  Pose _previous, _current;  // of the object, in the world
  Pose _shown;               // under its parent
  Ref<SceneObject> _carrier;
  Vec3 _carrierPosition{0};
};

// Ties the body on its object to another body, or to the world, at one point about which it may turn within
// limits. With no limits set it is a weld. The two tied bodies do not collide.
#pragma once

#include <limits>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class RigidBody;

class BodyJoint : public Component {
 public:
  Vec3 anchor{0};  // in its object's own space
  // Degrees from the rest pose, about the object's own axes. Z must stay within 80 either way.
  Vec3 minAngles{0};
  Vec3 maxAngles{0};
  float stiffness = 0;  // the torque that it takes to turn it, in newton metres
  // A greater pull, in newtons, destroys the joint and is told to the `JointListener`s on its object.
  float breakForce = std::numeric_limits<float>::infinity();

  // Takes the present pose of the two as the rest pose. Without this call it is tied to the world.
  void Connect(RigidBody& other);
  RigidBody* Connected() const { return _connected.Get(); }
  // The body that it was tied to is gone or switched off.
  bool IsLoose() const;
  // The world rotation that its object would now have at rest.
  Quat RestRotation() const;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RigidBody> _connected;
  bool _tiedToWorld = true;
  Quat _rest = kNoRotation;  // within the connected body
};

// A rigid body's switches, as operations that events can be wired to.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class RigidBody;

namespace KRV_Tools::Physic {

class KRV_RigidbodyControl : public Component {
 public:
  Ref<RigidBody> CurrentRigidbody;

  // The first body on that object or below it.
  void SetCurrentRigidbody(Ref<SceneObject> Value);
  void SetKinematic(bool Value);
  void SetGravity(bool Value);
  void SetDrag(float Value);
  void SetAngularDrag(float Value);
  void AddForce(Vec3 Value);

  // Each of these replaces whatever was frozen before.
  void FreezeAllOrNone(bool Value);
  void FreezeRotate();
  void FreezePosition();
  // 0, 1 and 2 are X, Y and Z; any other number changes nothing.
  void FreezePositionCoordinate(int i);
  void FreezeRotationCoordinate(int i);

  void VelocityZero() { VelocitySet(Vec3{0}); }
  void VelocitySet(Vec3 Value);
  void AngularSpeedSet(Vec3 Value);
  void AngularSpeedReset() { AngularSpeedSet(Vec3{0}); }
};

}  // namespace KRV_Tools::Physic

using KRV_Tools::Physic::KRV_RigidbodyControl;

// Components through which wired events push rigid bodies about.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Collider;
class RigidBody;

namespace KRV_Tools::Physic {

// A blast reaches only bodies that sit on a collider's own object.
class KRV_AddExplosionForce : public Component {
 public:
  float radius = 1;
  float power = 10;
  std::vector<Ref<Collider>> colliders;
  std::string TagSelection;

  // Everything within `radius`.
  void AddExplosionForce(Ref<SceneObject> Center);
  void AddExplosionForceOnlyTheseColliders(Ref<SceneObject> Center);
  // Everything within `radius` that is tagged `TagSelection`.
  void AddExplosionForceOnlyTag(Ref<SceneObject> Center);
  void SetRadius(float Value) { radius = Value; }
  void SetPower(float Value) { power = Value; }

 private:
  void Blast(const std::vector<Ref<Collider>>& targets, Vec3 centre) const;
};

class KRV_AddForce : public Component {
 public:
  float Speed = 0;
  Ref<SceneObject> ForcedObject;  // nothing is pushed while it is unset
  Ref<RigidBody> rb;              // what is pushed
  Vec3 _Direction{0};

  void AddForceThis() { AddForceWithDirection(_Direction); }
  void AddForceWithDirection(Vec3 Value);
  void SetDirection(Vec3 Value) { _Direction = Value; }
  void SetSpeed(float value) { Speed = value; }
  void SetObject(Ref<SceneObject> Value) { ForcedObject = Value; }
  void SetRigidbody(Ref<RigidBody> Value) { rb = Value; }
};

}  // namespace KRV_Tools::Physic

using KRV_Tools::Physic::KRV_AddExplosionForce;
using KRV_Tools::Physic::KRV_AddForce;

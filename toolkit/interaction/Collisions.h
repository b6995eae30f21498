// Components that report their object's collisions, or switch them off.
#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Policy;

// Each event carries the other object.
class KRV_Collision : public Component, public CollisionListener {
 public:
  Ref<KRV_Policy> Policy;
  bool DisableComponent = false;
  KRVEventGameObject CollisionEnter;
  KRVEventGameObject CollisionExit;
  KRVEventGameObject CollisionStay;
  // After each entry, with the first contact. Its rotation turns -Z onto the normal.
  KRVEventDamageAI SentDamageAI;

  void DisableEnableComponent(bool Value) { DisableComponent = Value; }
  void SendDamageAI(Ref<SceneObject> other, Quat Rote, Vec3 CollisionPoint, Vec3 Normal) {
    SentDamageAI(other, Rote, CollisionPoint, Normal);
  }

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  bool Reports(const Collision& collision) const;
};

class KRV_CollisionIgnore : public Component {
 public:
  std::vector<Ref<SceneObject>> Source;
  std::vector<Ref<SceneObject>> Target;
  bool AwakeActive = true;

  // Every collider in or below a source stops colliding with every collider in or below a target.
  void IgnoreCollision();

 private:
  void OnWake() override;
};

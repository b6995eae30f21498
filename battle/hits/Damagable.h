// On each of an enemy's colliders: turns a hit into damage, a floating number and a short immunity.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class EnemyController;
class KRV_Health;

class Damagable : public Component {
 public:
  void Damage(int attack, Vec3 point, Vec3 normal);
  void DamageNumberSpawn(int damage, Vec3 point);
  void CanGetDamageControl(bool value) { CanGetDamage = value; }
  void SetMultiplyDamage(int value) { MultiplyDamage = value; }

  Ref<EnemyController> enemyController;  // without one, as on a bottle, no number shows
  Ref<KRV_Health> health;
  int MultiplyDamage = 1;
  bool CanGetDamage = true;
  float DamageDelayTime = 0.3f;  // seconds of immunity after a hit
  Event<> DamageEvent;
  Event<> AfterDieDamage;  // on every hit that leaves or finds the enemy dead
  KRVEventVector3Vector3 GetDamagePointNormal;
  Ref<SceneObject> TempObj;  // the number taken last

 private:
  Routine StayImmune();
};

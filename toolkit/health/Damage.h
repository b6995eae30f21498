// The toolkit's generic way from a weapon to a fighter's health: a marker on the weapon, a receiver on the
// fighter, and a collider that feeds the receiver.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Health;

class KRV_Weapon : public Asset {
 public:
  int Attack = 0;
  std::string DeveloperDescription;
};

// Marks its object as a weapon.
class KRV_WeaponSelect : public Component {
 public:
  Ref<KRV_Weapon> Weapon;
  bool CanGiveDamage = true;

  void SetCanGiveDamage(bool Value) { CanGiveDamage = Value; }
};

namespace KRV_Tools::Interface {

template <class WeaponKind, class Point, class Direction>
class IDamageble {
 public:
  virtual void Damage(WeaponKind Weapon, Point HitPoint, Direction Queternion) = 0;

 protected:
  ~IDamageble() = default;
};

}  // namespace KRV_Tools::Interface

using KRV_Tools::Interface::IDamageble;

namespace KRV_Tools::AI {

// Takes a weapon's attack, less its own defence, off a health.
class KRV_Damageble : public Component, public IDamageble<Ref<SceneObject>, Vec3, Vec3> {
 public:
  Ref<KRV_Health> health;
  int MultiplyDamage = 1;
  int Defend = 0;
  Ref<KRVIntVariables> DefendWithVariable;  // replaces `Defend` when set
  bool CanGetDamage = true;
  Event<> DamageEvent;
  Event<> AfterDieDamage;  // after every hit that finds or leaves it dead
  KRVEventVector3Vector3 GetDamagePointNormal;

  void Damage(Ref<SceneObject> Weapon, Vec3 DamagePoint, Vec3 Normal) override;
  void CanGetDamageControl(bool Value) { CanGetDamage = Value; }
  void SetMultiplyDamage(int Value) { MultiplyDamage = Value; }
};

// Passes collisions with a tagged object to the receiver above it, with a pause between two hits.
class KRV_DamageGetter : public Component, public CollisionListener {
 public:
  Ref<KRV_Damageble> _Damageble;
  float DelayForSecondDamage = 0.3f;  // seconds of real time
  std::string Tag = "Player";
  KRVEventGameObject GetDamage;
  bool DamagePause = false;

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  Routine Pause();
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::KRV_Damageble;
using KRV_Tools::AI::KRV_DamageGetter;

// Switches all the weapons, or all the receivers, under one object together.
class KRV_WeaponSelectCenter : public Component {
 public:
  std::vector<Ref<KRV_WeaponSelect>> _WeaponSelects;
  std::vector<Ref<KRV_Damageble>> _Damagable;
  bool IgnoreInStart = false;

  void WeaponsCanGiveDamageOrNot(bool Value);
  void DamagebleCanGiveDamageOrNot(bool Value);
  // These append what they find, listed already or not.
  void FindWeaponSelectManuel();
  void FindDamagerSelectManuel();

 private:
  void OnStart() override;
};

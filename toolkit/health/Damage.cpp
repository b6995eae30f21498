/*
 * Carries a hit from a collider to a health. A collision with an object of the right tag goes to
 * the receiver found above the collider, which checks both sides' switches and takes the reduced
 * attack off its health. The center finds weapons and receivers under one object and flips those
 * switches for all it has listed.
 */
#include "toolkit/health/Damage.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/health/KRV_Health.h"

void KRV_Damageble::Damage(Ref<SceneObject> Weapon, Vec3 DamagePoint, Vec3 Normal) {
  if (!health) return;
  const auto* marker = Weapon->Find<KRV_WeaponSelect>();
  if (!health->isDead && Object().ActiveInHierarchy() && CanGetDamage && marker && marker->CanGiveDamage) {
    const int defence = DefendWithVariable ? DefendWithVariable->Value : Defend;
    // With an attack of 10, a defence of 3 and a multiplier of 2, this asks for a decrease of 14.
    health->HealthDecrease(MultiplyDamage * (marker->Weapon->Attack - defence));
    DamageEvent();
    GetDamagePointNormal(DamagePoint, Normal);
  }
  if (health->isDead) AfterDieDamage();
}

void KRV_DamageGetter::OnStart() {
  // A receiver set by hand stays when none is found above.
  if (auto* receiver = Object().FindInParents<KRV_Damageble>()) _Damageble = receiver;
}

void KRV_DamageGetter::OnCollisionEnter(const Collision& collision) {
  SceneObject& weapon = collision.other.Object();
  // During the pause a collision is dropped whole, without GetDamage either.
  if (weapon.tag != Tag || DamagePause) return;
  const auto& contact = collision.contacts.at(0);
  // With no receiver above it there is nothing to hurt, as with a receiver that has no health.
  if (_Damageble) _Damageble->Damage(weapon, contact.point, contact.normal);
  GetDamage(weapon);
  StartRoutine(Pause());
}

Routine KRV_DamageGetter::Pause() {
  DamagePause = true;
  co_await RealSeconds{DelayForSecondDamage};
  DamagePause = false;
}

void KRV_WeaponSelectCenter::OnStart() {
  if (IgnoreInStart) return;
  FindWeaponSelectManuel();
  FindDamagerSelectManuel();
}

void KRV_WeaponSelectCenter::WeaponsCanGiveDamageOrNot(bool Value) {
  // Reaches the listed weapons alone; one that joins the object later needs another search first.
  for (const auto& weapon : _WeaponSelects) weapon->CanGiveDamage = Value;
}

void KRV_WeaponSelectCenter::DamagebleCanGiveDamageOrNot(bool Value) {
  for (const auto& receiver : _Damagable) receiver->CanGetDamage = Value;
}

void KRV_WeaponSelectCenter::FindWeaponSelectManuel() {
  for (auto* weapon : Object().FindAllInChildren<KRV_WeaponSelect>()) _WeaponSelects.emplace_back(weapon);
}

void KRV_WeaponSelectCenter::FindDamagerSelectManuel() {
  for (auto* receiver : Object().FindAllInChildren<KRV_Damageble>()) _Damagable.emplace_back(receiver);
}

/*
 * Passes a hit on to the shared health, then shows the number, tells listeners and starts the
 * immunity. The immunity belongs to this component alone, so a hit on another collider of the same
 * enemy still counts.
 */
#include "battle/hits/Damagable.h"

#include "battle/enemy/EnemyController.h"
#include "battle/hits/HitEffects.h"
#include "platform/math/Numbers.h"
#include "platform/ui/UiText.h"
#include "toolkit/health/KRV_Health.h"

void Damagable::Damage(int attack, Vec3 point, Vec3 normal) {
  if (!health) return;
  if (!health->isDead && Object().ActiveInHierarchy() && CanGetDamage) {
    // An attack of 20 with a multiplier of 3 takes 60.
    health->HealthDecrease(attack * MultiplyDamage);
    DamageNumberSpawn(attack, point);
    DamageEvent();
    GetDamagePointNormal(point, normal);
    StartRoutine(StayImmune());
  }
  if (health->isDead) AfterDieDamage();
}

void Damagable::DamageNumberSpawn(int damage, Vec3 point) {
  if (!enemyController) return;
  TempObj = TakeEffectFacingPlayer(enemyController->DamageBulletNumber, point, *enemyController);
  if (!TempObj) return;
  // The copy is still inactive here, so the search has to include inactive children.
  if (auto* number = TempObj->FindInChildren<UiText>(Inactive::Include)) number->SetText(ToText(damage));
  TempObj->SetActive(true);
}

Routine Damagable::StayImmune() {
  CanGetDamage = false;
  co_await Seconds{DamageDelayTime};
  CanGetDamage = true;
}

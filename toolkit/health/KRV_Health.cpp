/*
 * Keeps a fighter's health between `Min` and `Max` and tells listeners about each hit or heal. A
 * hit is scaled and applied first, then the events go out, then the bars move, and the death check
 * comes last. Listeners of the damage events therefore read the new health while `isDead` still
 * holds its old value.
 */
#include "toolkit/health/KRV_Health.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiImage.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/health/KRV_HealthAnim.h"
#include "toolkit/values/KRV_Math.h"

void KRV_Health::OnEnable() {
  if (ResetOnEnable) _Health = Max;
  isDead = false;
}

void KRV_Health::OnStart() {
  if (ResetOnStart) _Health = Max;
  if (!Bar02) return;
  _HealthAnim = Object().GetOrAdd<KRV_HealthAnim>();
  _HealthAnim->Bar01 = Bar01;
  _HealthAnim->Bar02 = Bar02;
  _HealthAnim->BarSpeed = BarAnimSpeed;
  _HealthAnim->BarDelay = Bar02Delay;
}

// `Max` is tested first, so the result stays defined even when `Min` exceeds `Max`, which
// `std::clamp` does not allow.
void KRV_Health::SetHealthAi(int health) { _Health = health >= Max ? Max : std::max(health, Min); }

void KRV_Health::HealthDecrease(int value) {
  if (!Diffuculty) {
    Log::Warning("!!!!!Oyunun Zorluk seviyesinin atanması gerekiyor.!!! KRV_Diffuculty!!");
    return;
  }
  // At a factor of 1.5, a value of 10 costs 15. The negation is done in 64 bits because the lowest
  // int has no positive counterpart.
  ChangeBy(-int64_t{ToInt(Diffuculty->DifficultyResult() * static_cast<float>(value))});
  HealthDecreaseValue(value);
  TakeDamage();
  TakeDamageWithValue(_Health);
  GetCurrentHealth(_Health);
  UpdateNormalized();
  UpdateHealthBar();
  CheckDeath();
}

void KRV_Health::HealthIncrease(int addHealth) {
  ChangeBy(addHealth);
  HealthAdded(addHealth);
  GetCurrentHealth(_Health);
  UpdateNormalized();
  CheckDeath();
}

void KRV_Health::UpdateHealthBar() {
  if (Bar01) Bar01->SetFillAmount(Normalized());
  if (Bar02 && _HealthAnim) _HealthAnim->DelayBar();
}

Color KRV_Health::GetHealthBarColor(float Value) {
  // The share is squared, so green fades early: 50 gives 0.25 green and 0.75 red.
  const float green = std::min(Value / 100 * (Value / 100), 1.f);
  return {1 - green, green, 0, 1};
}

float KRV_Health::Normalized() const { return Min < Max ? KRV_Math::Remap(_Health, Min, Max, 0, 1) : 0; }

void KRV_Health::ChangeBy(int64_t change) { SetHealthAi(ToInt(static_cast<double>(_Health + change))); }

// Health above `Min` revives, which arms `Dead` again. An empty range counts as dead.
void KRV_Health::CheckDeath() {
  if (Min < Max && Min < _Health) {
    isDead = false;
  } else if (!isDead && !_dying) {
    // Listeners still see `isDead` clear, and damage that they cause is not a second death.
    _dying = true;
    Dead();
    _dying = false;
    isDead = true;
  }
}

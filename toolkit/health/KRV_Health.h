// The health of a fighter: the player, an enemy or a horse. It scales damage by the difficulty, keeps its
// bars, reports every change and raises `Dead` once per death.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "toolkit/values/DebugPrinter.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Diffuculty;
class UiImage;
namespace KRV_Tools::AI {
class KRV_HealthAnim;
}

class KRV_Health : public Component, public DebugPrinter {
 public:
  bool isDead = false;
  int Max = 100;
  int Min = 0;
  Ref<KRV_Diffuculty> Diffuculty;  // without one, no damage is taken
  bool ResetOnEnable = false;
  bool ResetOnStart = true;

  Ref<UiImage> Bar01;
  Ref<UiImage> Bar02;  // trails behind `Bar01`
  float BarAnimSpeed = 10;
  float Bar02Delay = 0.4f;

  Event<> Dead;
  Event<> TakeDamage;
  KRVEventInt TakeDamageWithValue;  // the health left
  KRVEventInt HealthDecreaseValue;  // the damage as asked for, before the difficulty
  KRVEventInt HealthAdded;
  KRVEventInt GetCurrentHealth;
  KRVEventFloat GetCurrentHealthNormalized;

  int HealthAi() const { return _Health; }
  // Clamps, but raises nothing, leaves the bars and neither kills nor revives.
  void SetHealthAi(int health);

  void HealthDecrease(int value);
  // Leaves the bars: follow it with `UpdateHealthBar`.
  void HealthIncrease(int addHealth);
  void Increase10Health() { HealthIncrease(10); }
  void Decrease10Health() { HealthDecrease(10); }
  // The difficulty applies, so a fighter can survive this.
  void Kill() { HealthDecrease(Max); }

  void UpdateHealthBar();
  void UpdateNormalized() { GetCurrentHealthNormalized(Normalized()); }
  // Red at 0, green at 100.
  static Color GetHealthBarColor(float Value);

 private:
  void OnEnable() override;
  void OnStart() override;

  float Normalized() const;
  void ChangeBy(int64_t change);
  void CheckDeath();

  int _Health = 0;
  bool _dying = false;
  Ref<KRV_Tools::AI::KRV_HealthAnim> _HealthAnim;
};

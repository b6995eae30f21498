#pragma once

#include <string>
#include <vector>

#include "loadout/weapons/WeaponData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class SaveLoadManager;
class UiImage;
class UiText;
class UnlockController;
class WeaponManager;

// Shows a weapon as a model, with its damage, range and stability beside those of the selected weapon of its
// type. Every element of a list of bars or texts shows the same, so several screens can share one preview.
class WeaponPreview : public Component {
 public:
  using Bars = std::vector<Ref<UiImage>>;
  using Texts = std::vector<Ref<UiText>>;

  void CreateWeapon(const WeaponData& weaponData);
  // These show the selected weapon of their type.
  void ActivateOnEnablePistol();
  void ActivateOnEnableRifle();
  bool ThisIsCurrentWeapon(const WeaponData& weaponData) const;
  // For a type without weapons, the last answer.
  int ReturnCurrentSelectedGunFromIndexAndKind(WeaponType weaponType);
  // Shares of a full bar, not clamped.
  float RemapDamage(float value) const;
  float RemapRange(float value) const;
  float RemapStability(float value) const;

  float MaxValueForDamageBar = 1000;  // raised in later levels
  float MaxValueForRangeBar = 200;
  float MaxValueForStabilityBar = 100;
  Ref<UnlockController> unlockController;
  Ref<WeaponManager> weaponManager;
  Ref<SceneObject> PistolSpawnPoint, RiffleSpawnPoint;
  Ref<SaveLoadManager> _saveLoadManager;
  Color Green, Red;  // of a bar that shows a gain, and a loss

  Bars DamageImageCurrent, RangeImageCurrent, StabilityImageCurrent;  // the lower of the two values
  Bars DamageImagePreview, RangeImagePreview, StabilityImagePreview;  // the higher
  Texts DamageCurrentText, RangeCurrentText, StabilityCurrentText;    // the selected weapon's values
  // The differences. They are hidden while there is none to show.
  Texts DamagePreviewText, RangePreviewText, StabilityPreviewText;
  Texts WeaponLevel, TextName;

  Ref<SceneObject> CurrentWeapon;  // the model on show
  Ref<SceneObject> Temp;           // the model being built
  std::string result;              // the last difference written
  int resultReturn = 0;

 private:
  struct Stat;
  // What the previewed weapon's stats are set against: the selected one of its type is compared with its
  // own next upgrade, unless it has none left.
  enum class Comparison { WithHeld, WithNextUpgrade, None };

  void OnStart() override { FitDamageBarToLevel(); }

  void FitDamageBarToLevel();
  void ShowModel(const WeaponData& weapon);
  void ShowStat(const Stat& stat, Comparison comparison);
};

/*
 * Builds the model of a weapon and sets its stats against those of the selected weapon of its
 * type. CreateWeapon is the way in: it fits the damage bar to the level, swaps the model, picks
 * the kind of comparison and sends each stat through ShowStat. The selection is read from the
 * weapon manager on each call and not followed afterwards, so a change of weapon or stats shows
 * after another call. Both managers must be set before the first call.
 */
#include "loadout/weapons/WeaponPreview.h"

#include <algorithm>
#include <utility>

#include "core/flow/SaveLoadManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr Color kGainText{0, 1, 0, 1}, kLossText{1, 0, 0, 1};
// Multiplies the scale the model comes with, so a pistol of scale 0.5 is shown at 1.
constexpr float kPistolMagnification = 2;

// Above each level number, the damage that fills a bar.
constexpr std::pair<int, float> kFullDamageBars[] = {{50, 10000}, {100, 15000}, {250, 25000}};

// A value of 50 against a full bar of 200 gives 0.25, and 300 gives 1.5.
float ShareOf(float value, float full) { return KRV_Math::Remap(value, 0, full, 0, 1); }

void Write(const WeaponPreview::Texts& texts, const std::string& value) {
  for (const Ref<UiText>& text : texts) text->SetText(value);
}

}  // namespace

// One row of the comparison. It refers to the preview's own lists instead of copying them, so it
// is built for a single call and not kept.
struct WeaponPreview::Stat {
  float current, preview, fullBar;
  int upgradeStep;
  const Bars &lowerBars, &higherBars;
  const Texts &currentTexts, &differenceTexts;
};

void WeaponPreview::FitDamageBarToLevel() {
  for (const auto& [level, damage] : kFullDamageBars) {
    // The last match wins, so the table must stay in rising order: level 120 sets 10000, then
    // 15000, and stops there. Level 50 itself is not above the first entry and changes nothing.
    if (_saveLoadManager->_OutputSceneIndexNumber > level) MaxValueForDamageBar = damage;
  }
}

void WeaponPreview::CreateWeapon(const WeaponData& weaponData) {
  FitDamageBarToLevel();  // the first weapon may be shown before the start step
  ShowModel(weaponData);
  const WeaponManager& manager = *weaponManager;
  // The same asset as the one previewed when that is the selected weapon; all differences are then
  // zero, which is why the upgrade step is shown instead.
  const WeaponData& held = *manager.weaponDataCenter->weaponData.at(
      ReturnCurrentSelectedGunFromIndexAndKind(weaponData.weaponType));
  // A selected weapon at level 4 of 10 promises its next upgrade, and at 10 of 10 nothing.
  const Comparison comparison = !ThisIsCurrentWeapon(weaponData)                ? Comparison::WithHeld
                                : weaponData.Level < weaponData.MaxUpgradeLevel ? Comparison::WithNextUpgrade
                                                                                : Comparison::None;
  ShowStat({held.Damage, weaponData.Damage, MaxValueForDamageBar, manager.IncreaseDamage, DamageImageCurrent,
            DamageImagePreview, DamageCurrentText, DamagePreviewText},
           comparison);
  ShowStat({held.Range, weaponData.Range, MaxValueForRangeBar, manager.IncreaseRange, RangeImageCurrent,
            RangeImagePreview, RangeCurrentText, RangePreviewText},
           comparison);
  ShowStat({held.Stability, weaponData.Stability, MaxValueForStabilityBar, manager.IncreaseStability,
            StabilityImageCurrent, StabilityImagePreview, StabilityCurrentText, StabilityPreviewText},
           comparison);
  // Level and name belong to the previewed weapon, unlike the current values above, which are the
  // held one's.
  Write(WeaponLevel, ToText(weaponData.Level));
  Write(TextName, weaponData.weaponName);
}

void WeaponPreview::ShowModel(const WeaponData& weapon) {
  if (CurrentWeapon) {
    CurrentWeapon->SetActive(false);  // it would be drawn once more, through its successor
    Destroy(*CurrentWeapon);
  }
  const bool pistol = weapon.weaponType == WeaponType::Pistol;
  // Whatever is not a pistol stands at the rifle's point.
  Temp = weapon.WeaponPrefab->Instantiate((pistol ? PistolSpawnPoint : RiffleSpawnPoint).Get());
  if (pistol) Temp->SetLocalScale(Temp->LocalScale() * kPistolMagnification);
  Temp->SetLayerWithChildren(WeaponManager::kPreviewLayer);
  Temp->SetLocalPosition({});
  CurrentWeapon = Temp;
}

void WeaponPreview::ShowStat(const Stat& stat, Comparison comparison) {
  Write(stat.currentTexts, ToText(stat.current));
  const bool loss = stat.preview < stat.current;
  // With 60 held, a preview of 45 reads "↓15" in red and one of 80 reads "↑20" in green. A tie
  // between two different weapons reads "↑0" and stays visible, as the text is not empty.
  if (loss) {
    result = "↓" + ToText(stat.current - stat.preview);
  } else if (comparison == Comparison::WithNextUpgrade) {
    result = "↑" + ToText(stat.upgradeStep);
  } else if (comparison == Comparison::WithHeld) {
    result = "↑" + ToText(stat.preview - stat.current);
  } else {
    result = "";  // a gun at its top level has no upgrade to promise
  }
  Write(stat.differenceTexts, result);
  for (const Ref<UiText>& text : stat.differenceTexts) {
    text->color = loss ? kLossText : kGainText;
    Show(text->Object(), !result.empty());
  }

  // The pair holds references into `stat`, which outlives their use; temporaries passed here would
  // dangle.
  const auto [lower, higher] = std::minmax(stat.current, stat.preview);
  for (const Ref<UiImage>& bar : stat.lowerBars) bar->SetFillAmount(ShareOf(lower, stat.fullBar));
  for (const Ref<UiImage>& bar : stat.higherBars) {
    bar->SetFillAmount(ShareOf(higher, stat.fullBar));
    // The higher bar reaches past the lower one by the difference: 60 against 45 on a full bar of
    // 100 fills 0.6 and 0.45. A tie takes Red too, with both bars equally long.
    bar->color = stat.preview > stat.current ? Green : Red;
  }
}

void WeaponPreview::ActivateOnEnablePistol() {
  CreateWeapon(weaponManager->SelectedWeapon(WeaponType::Pistol));
}

void WeaponPreview::ActivateOnEnableRifle() {
  CreateWeapon(weaponManager->SelectedWeapon(WeaponType::Rifle));
}

bool WeaponPreview::ThisIsCurrentWeapon(const WeaponData& weaponData) const {
  // Grenades are ruled out first because SelectedName would answer for them with the pistol's
  // name.
  return weaponData.weaponType != WeaponType::Grenade &&
         weaponData.weaponName == weaponManager->SelectedName(weaponData.weaponType);
}

int WeaponPreview::ReturnCurrentSelectedGunFromIndexAndKind(WeaponType weaponType) {
  // Asked first because a failed look-up in the manager falls back on its own last hit, which may
  // come from another caller and another type.
  const bool hasType =
      std::ranges::any_of(weaponManager->weaponDataCenter->weaponData,
                          [&](const auto& weapon) { return weapon->weaponType == weaponType; });
  if (hasType)
    resultReturn =
        weaponManager->ReturnWeaponIndexByName(weaponManager->SelectedName(weaponType), weaponType);
  return resultReturn;
}

// Depends on the level through the full bar: 500 is 0.5 of the initial 1000 but 0.05 of 10000.
float WeaponPreview::RemapDamage(float value) const { return ShareOf(value, MaxValueForDamageBar); }

float WeaponPreview::RemapRange(float value) const { return ShareOf(value, MaxValueForRangeBar); }

float WeaponPreview::RemapStability(float value) const { return ShareOf(value, MaxValueForStabilityBar); }

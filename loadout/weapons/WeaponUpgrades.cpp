// WeaponManager: upgrades for money and for videos, with their button and pips.
#include <algorithm>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/upgrades/UpgradeSteps.h"
#include "loadout/weapons/UnlockButton.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr char kPlacement[] = "Weapon-Upgrade";
constexpr char kVideoStepKey[] = "WeaponUpgradeMultiplierForRW";

constexpr Color kPriceTooHigh{1, 0, 0, 1}, kPriceAffordable{1, 235 / 255.f, 4 / 255.f, 1};

// A level above the maximum counts as the maximum too, so such a weapon is never offered a further
// upgrade.
bool AtMaxLevel(const WeaponData& weapon) { return weapon.Level >= weapon.MaxUpgradeLevel; }

}  // namespace

bool WeaponManager::CanPayUpgrade(const WeaponData& weapon) const {
  return _MoneyController->Money->Value >= weapon.upgradePrice;
}

// Puts the weapon in one of three states. A locked weapon shows neither the button, the pips nor
// the maximum badge. An unlocked one shows the button and pips below its maximum, and the badge
// once it is there: level 4 of 5 gets the button, level 5 of 5 the badge.
void WeaponManager::UpgradeButtonCheck(WeaponData& weaponData) {
  const bool upgradable = weaponData.Unlocked && !AtMaxLevel(weaponData);
  Show(UpgradeButton->Object(), upgradable);
  Show(LevelIndexRoot, upgradable);
  Show(UpgradeMaxButton, weaponData.Unlocked && !upgradable);
  MaxLevelText->SetText("MAX LVL " + ToText(weaponData.MaxUpgradeLevel));
  if (!upgradable) return;

  UpgradeButton->SetInteractable(true);
  // This method runs again after each upgrade, so the old handler has to go first; otherwise
  // handlers would pile up and one tap would buy several upgrades.
  UpgradeButton->Clicked.Clear();
  UpgradeButton->Clicked.Add(*this, [this, weapon = Ref{weaponData}] { SetUpgrade(*weapon); });
  SetLevelIndex(weaponData);
  ShowUpgradePrice(weaponData);
}

// Uses the same test as SetUpgrade, so the video icon appears just when a tap would ask for a
// video instead of taking money.
void WeaponManager::ShowUpgradePrice(const WeaponData& weapon) {
  const bool affordable = CanPayUpgrade(weapon);
  UpgradePriceText->SetText(ToText(weapon.upgradePrice));
  UpgradePriceText->color = affordable ? kPriceAffordable : kPriceTooHigh;
  Show(UpgradeAdsImage, !affordable);
  if (affordable) {
    WeaponUpgradeMultiplierForRW = 0;
    Hide(RWMultiplierText->Object());
    return;
  }
  if (DelaySuggestEvent) _playerController->ostraAnalytics->SuggestedRewardedAd(kPlacement);
  UpdateRewardedMultiplierUI();
}

// With enough money the upgrade is made at once. Otherwise a video is requested, and the upgrade
// waits for RewardVideoSuccessForPlayerUpgrade, which refreshes the preview and button itself.
void WeaponManager::SetUpgrade(WeaponData& weaponData) {
  if (AtMaxLevel(weaponData)) return;
  if (CanPayUpgrade(weaponData)) {
    IncreaseLevel(false, weaponData);
    weaponPreview->CreateWeapon(weaponData);
  } else {
    // The reward callback gets no argument and finds its weapon here, so this must be set before
    // the request.
    weaponDataCache = weaponData;
    ShowRewardedWeaponUpgrade();
  }
  UpgradeButtonCheck(weaponData);
}

// Buys one pip, not a whole level; the price and stats rise with each pip. FreeUpdate skips the
// payment alone, so a pip won by video still makes the next one dearer.
void WeaponManager::IncreaseLevel(bool FreeUpdate, WeaponData& weaponData) {
  if (AtMaxLevel(weaponData)) return;
  if (!FreeUpdate) {
    if (!CanPayUpgrade(weaponData)) return NoMoney();
    PayUpgrade(weaponData);
  }
  UpgradeButtonSound->Play(Object());
  Show(MoneyEffect);

  // The sum is made in double, so it cannot overflow an int before it is converted back.
  weaponData.upgradePrice = ToInt(static_cast<double>(weaponData.upgradePrice) + IncreaseLevelPrice);
  weaponData.Damage += static_cast<float>(IncreaseDamage);
  weaponData.Range += static_cast<float>(IncreaseRange);
  weaponData.Stability += static_cast<float>(IncreaseStability);
  if (IsInHands(weaponData)) HandOverStats(weaponData);
  AdvancePip(weaponData);
  // Saving comes after AdvancePip, so that the stored weapon has its new level and pip along with
  // its new stats.
  SaveSelectedAndUnlockWeapons();
  _uiWindowManager->CheckUnlockWeaponWarn();
}

void WeaponManager::PayUpgrade(const WeaponData& weapon) {
  const int price = std::max(weapon.upgradePrice, 0);  // a damaged save must not pay the player
  _MoneyController->Grant(MoneyType::Money, -price);
  _playerController->ostraAnalytics->TrackResource(false, "Money", static_cast<float>(price), "Weapon",
                                                   weapon.weaponName, kFlowOther);
}

// A level starts with its first pip filled and ends as its last one would fill.
void WeaponManager::AdvancePip(WeaponData& weapon) {
  // With _maxLevelIndex at 5, a level that starts at pip 1 goes to 2, 3 and 4, and the fourth
  // upgrade raises the level and returns to pip 1.
  if (weapon.LevelIndex < _maxLevelIndex - 1) {
    ++weapon.LevelIndex;
    return;
  }
  ++weapon.Level;
  weapon.LevelIndex = 0;
  // Runs with the level already raised and the pip index at 0; the index becomes 1 only
  // afterwards.
  WeaponIncreaseNewLevel();
  weapon.LevelIndex = 1;
  for (const auto& card :
       weapon.weaponType == WeaponType::Pistol ? CreatedPistolButtonList : CreatedRifleButtonList) {
    card->_levelText->SetText(ToText(card->weaponData->Level));
  }
}

void WeaponManager::ShowRewardedWeaponUpgrade() {
  _MoneyController->RequestVideo(*this, kPlacement,
                                 {.rewarded = [this] { RewardVideoSuccessForPlayerUpgrade(); },
                                  .failed = [this] { RewardVideoFailedForPlayerUpgrade(); },
                                  .closed = [this] { RewardVideoClosedForPlayerUpgrade(); }});
}

void WeaponManager::RewardVideoSuccessForPlayerUpgrade() {
  WeaponData& weapon = *weaponDataCache;
  // The count is of extra upgrades, so 0 gives one and 2 gives three. IncreaseLevel does nothing
  // once the maximum is reached, which ends a surplus quietly. The loop must come before
  // UpgradeButtonCheck, which can set the count back to 0.
  for (int i = 0; i <= WeaponUpgradeMultiplierForRW; ++i) IncreaseLevel(true, weapon);
  weaponPreview->CreateWeapon(weapon);
  UpgradeButtonCheck(weapon);
  RewardedMultiplier();
}

void WeaponManager::RewardVideoFailedForPlayerUpgrade() { _MoneyController->ShowVideoFailure(); }

void WeaponManager::RewardedMultiplier() {
  VideoUpgradeStep::Advance(kVideoStepKey, WeaponUpgradeMultiplierForRW, *RWMultiplierText);
}

void WeaponManager::UpdateRewardedMultiplierUI() {
  VideoUpgradeStep::ShowSaved(kVideoStepKey, WeaponUpgradeMultiplierForRW, *RWMultiplierText);
}

void WeaponManager::CreateLevelIndexImage() {
  UpgradePips::Create(_levelIndexImages, *LevelIndexImage, *LevelIndexParent, _maxLevelIndex);
}

void WeaponManager::SetLevelIndex(const WeaponData& weaponData) {
  UpgradePips::Fill(_levelIndexImages, weaponData.LevelIndex, _LevelIndexColor, _LevelIndexNoneColor, _tween1,
                    _tween2);
}

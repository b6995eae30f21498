// UnlockController: what comes between a won level and the next, and the chest room's hat and gun prizes.
#include <algorithm>
#include <utility>

#include "battle/roster/EnemyLevelManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// What a boss level offers, in turn.
enum BossOffer { kPistol, kRifle, kUpgradePack, kBossOffers };

// The first gun of the chest room's prize type that the player lacks, or null.
WeaponData* PrizeGun(const WeaponDataCenter& guns) {
  const auto type =
      Preferences::GetInt(OfferKeys::kChestGunType) == 1 ? WeaponType::Rifle : WeaponType::Pistol;
  for (const Ref<WeaponData>& gun : guns.weaponData) {
    if (gun->weaponType == type && !gun->Unlocked) return gun.Get();
  }
  return nullptr;
}

}  // namespace

void UnlockController::UpgradeWindowCheck() {
  if (std::exchange(_offerDecided, true)) return;
  if (enemyLevelManager->IsBossLevel && LevelNumber() > _uiWindowManager->ShowAfterThisLevel) {
    OfferAfterBoss();
  } else {
    OfferAfterOrdinaryLevel();
  }
}

void UnlockController::OfferAfterBoss() {
  const bool hasAllFreeGuns = Preferences::Has(OfferKeys::kFreeGunsClaimed) &&
                              Preferences::GetInt(OfferKeys::kFreeGunsClaimed) == FreeGunNumberForRW;
  const int offer = hasAllFreeGuns ? kUpgradePack : OfferKeys::TakeTurn(OfferKeys::kBossOffer, kBossOffers);
  if (offer == kUpgradePack) return _uiWindowManager->GunUpgradePackCheck();
  _uiWindowManager->GunOfferWindowCheck(offer);
}

void UnlockController::OfferAfterOrdinaryLevel() {
  const int firstLevel = Remote().upgrade_pack_offer_first;
  if (firstLevel == 0 || LevelNumber() <= firstLevel) return UpgradeWindowContinue();

  const int levelsSinceOffer = Preferences::GetInt(OfferKeys::kLevelsSinceOffer);
  const bool dueNextTime =
      levelsSinceOffer < 0 || levelsSinceOffer + 1.0 >= Remote().upgrade_pack_offer_frequency;
  Preferences::SetInt(OfferKeys::kLevelsSinceOffer, dueNextTime ? 0 : levelsSinceOffer + 1);
  if (levelsSinceOffer != 0) return UpgradeWindowContinue();

  if (OfferKeys::TakeTurn(OfferKeys::kOrdinaryOffer, 2) == 1) return _uiWindowManager->GunUpgradePackCheck();
  if (!_uiWindowManager->_SelectableCharacter || !_characterSettings) return UpgradeWindowContinue();
  _characterSettings->UpgradeScreenSet();
}

void UnlockController::UpgradeWindowContinue() { _uiWindowManager->GoOn(); }

void UnlockController::IgnorePickLevelFunc() { Remote().IgnorePickLevel = false; }

Ref<Sprite> UnlockController::ReturnChestRoomHatImage() {
  _pickIndex = kStartsPerHat;
  _PickedSkinIndex = PickHat();
  return HatOnOffer()._sprite;
}

void UnlockController::ChestRoomHatUnlock() {
  _pickIndex = kStartsPerHat;
  GrantHatOnOffer();
  PickHat();
}

Ref<Sprite> UnlockController::ReturnChestRoomGunImage() {
  const auto& guns = weaponDataCenter->weaponData;
  unlockedCount = ToInt(std::ranges::count_if(guns, [](const auto& gun) { return gun->Unlocked; }));
  isAllUnlocked = unlockedCount == CountOf(guns);
  const WeaponData* gun = PrizeGun(*weaponDataCenter);
  return gun ? gun->_Sprite : nullptr;
}

void UnlockController::ChestRoomWeaponUnlock() {
  WeaponData* gun = PrizeGun(*weaponDataCenter);
  if (!gun) return;
  gun->Unlocked = true;
  _weaponManager->SaveSelectedAndUnlockWeapons();
  if (gun->weaponType == WeaponType::Rifle) {
    Show(_prizepreviewWindow);
    _prizePreviewImage->sprite = gun->_Sprite;
    if (_prizePreviewName) _prizePreviewName->SetText(gun->weaponName);
  }
  if (gun->_UnlockLevel < LevelNumber())
    _weaponManager->SelectCurrentWeapon(gun->weaponName, gun->weaponType);
}

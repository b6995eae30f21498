// WeaponManager: the gun shop's cards, and the two homes of its upgrade group.
#include "battle/player/PlayerController.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "loadout/weapons/UnlockButton.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// The refreshes made while the shop is built are no offer that the player saw.
constexpr float kQuietSeconds = 1;

// Position and scale are relative to the parent, so callers set the parent first. Depth is set to
// 0.
void Place(SceneObject& object, Vec2 position, float scale) {
  object.SetLocalPosition({position, 0});
  object.SetLocalScale(scale);
}

}  // namespace

void WeaponManager::BuildShop() {
  CreateLevelIndexImage();
  CreatePistolUnlockButtons();
  CreateRifleUnlockButtons();
  DelaySuggestEvent = false;
  // The flag is false for the first second and true from then on, when suggestions may be
  // reported.
  Invoke("AllowSuggestions", kQuietSeconds, [this] { DelaySuggestEvent = true; });
  CreateUpgradeGunButtonInMenu();
}

void WeaponManager::CreatePistolUnlockButtons() {
  CreateUnlockButtons(WeaponType::Pistol, *ButtonLayoutParentPistol, CreatedPistolButtonList);
}

void WeaponManager::CreateRifleUnlockButtons() {
  CreateUnlockButtons(WeaponType::Rifle, *ButtonLayoutParentRifle, CreatedRifleButtonList);
}

// Appends to `created` without clearing it, so a second call for the same type would add its cards
// again.
void WeaponManager::CreateUnlockButtons(WeaponType type, SceneObject& parent,
                                        std::vector<Ref<UnlockButton>>& created) {
  for (const auto& weapon : weaponDataCenter->weaponData) {
    if (weapon->weaponType != type) continue;
    // The card is made inactive so that Present can fill it with its weapon before it is shown.
    auto& card = Button->InstantiateInactive(&parent).Get<UnlockButton>();
    created.push_back(card);
    card.Present(*this, *weapon);
    Show(card.Object());
  }
  // Replaces the models in hand, so building the pistol cards and then the rifle cards leaves a
  // single set.
  CreateSelectedWeaponOnHands();
}

void WeaponManager::ScoreUpdate(SceneObject& target, int RemoveScore) {
  UIAnimationStar->TargetPointToGo = target;
  UIAnimationStar->CreateImage();
  _MoneyController->UpdateStarScore(RemoveScore, 0.5f, 0);
}

void WeaponManager::CreateUpgradeGunButtonInMenu() {
  if (!Remote().main_screen_upgrade_enable) return;
  // Pistols are asked first, so a rifle counts only if neither pistol flag is set. The 0 and 1
  // passed on are cast to WeaponType and must match its values for pistol and rifle.
  if (_playerController->_pistol || _playerController->_doublePistol) return MoveUpgradeButtonToMainMenu(0);
  if (_playerController->_Rifle) MoveUpgradeButtonToMainMenu(1);
}

// Takes the first selected weapon of the type for the check, the preview and the picture. If there
// is none, those steps are left out, but the group is still moved.
void WeaponManager::MoveUpgradeButtonToMainMenu(int indexType) {
  for (const auto& weapon : weaponDataCenter->weaponData) {
    if (!weapon->Selected || weapon->weaponType != static_cast<WeaponType>(indexType)) continue;
    UpgradeButtonCheck(*weapon);
    if (indexType == 0) {
      weaponPreview->ActivateOnEnablePistol();
    } else {
      weaponPreview->ActivateOnEnableRifle();
    }
    PistolMainMenuImage->sprite = weapon->_Sprite;
    break;
  }
  ButtonsParent->SetParent(ButtonsMovePoint.Get());
  Show(weaponPreview->Object());
  // Comes after SetParent, as these numbers are measured from the menu's move point. The shop has
  // its own set in MoveUpgradeButtonToGunStore.
  Place(*ButtonsParent, {100, -568}, 0.74f);
  Place(MaxText->Object(), {-381, 27}, 1.331143f);
  Hide(MaxText->Object());
  // Lets MoveUpgradeButtonToGunStore know that there is something to bring back.
  _ButtonsMovedToMainMenu = true;
}

void WeaponManager::MoveUpgradeButtonToGunStore() {
  // Leaves the group alone if it is already in the shop, so repeated calls do no harm and MaxText
  // is not shown again.
  if (!_ButtonsMovedToMainMenu) return;
  ButtonsParent->SetParent(TopPanelPoint.Get());
  Place(*ButtonsParent, kUpgradeGroupInShop, 1);
  Place(MaxText->Object(), kMaxTextInShop, 0.9645963f);
  Show(MaxText->Object());
  _ButtonsMovedToMainMenu = false;
}

/*
 * Drives one weapon's card from its first dressing to the moment its weapon is bought and
 * equipped. Present stores the manager and the weapon asset and wires the buttons, and it must run
 * before the card is enabled, because enabling reads both. Buy and use presses go through a shared
 * confirm step, and a purchase ends by equipping the weapon. Ownership and selection live in the
 * weapon asset, not in the card, so a card is redrawn from it on every enable. Cards reach each
 * other through static events: one closes rival confirm buttons, the other takes the equipped look
 * off the previous card.
 */
#include "loadout/weapons/UnlockButton.h"

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr Color kEquippedFrame{0, 1, 0, 1}, kRefusalFlash{1, 0, 0, 1};

}  // namespace

// Meant to run once for a card, since it adds listeners and clears none.
void UnlockButton::Present(WeaponManager& manager, WeaponData& weapon) {
  weaponManager = manager;
  _uiWindowManager = manager._uiWindowManager;
  weaponPreview = manager._WeaponPreview;
  weaponData = weapon;
  Object().name = WeaponName = weapon.weaponName;
  WeaponType = weapon.weaponType;
  // A copy: the card shows, checks and charges this number even if the asset's price changes
  // later.
  Price = weapon._Price;
  _PriceText->SetText(ToText(Price));
  _levelText->SetText(ToText(weapon.Level));
  weaponImage->sprite = weapon._Sprite;
  weaponImage->SetNativeSize();
  Object().Get<UiButton>().Clicked.Add(*this, &UnlockButton::PreviewWeapon);
  UseButton->Get<UiButton>().Clicked.Add(*this, &UnlockButton::EquipWindowOpen);

  // Needs the manager, preview and weapon stored above, because marking the card as selected also
  // previews it.
  if (WeaponName == manager.SelectedName(WeaponType)) ThisWeaponSelected();
  // A gun that the player owns is never shown locked, even one won ahead of its level.
  if (weapon.Unlocked) return;
  weaponImage->color = kBlack;
  Show(BuyButton);
  BuyButton->Get<UiButton>().Clicked.Add(*this, &UnlockButton::AssignBuyToButton);
  Hide(UseButton);
  // Coming soon wins over a level that is too low, so just one reason is shown.
  if (weapon._lock) {
    ShowLocked(*_ComingSoonText);
  } else if (!LevelReached()) {
    _unlockLevelText->SetText("Unlock Level: " + ToText(weapon._UnlockLevel));
    ShowLocked(*_unlockLevelText);
  }
}

void UnlockButton::ShowLocked(UiText& reason) {
  Hide(BuyButton);
  Hide(UseButton);
  weaponImage->color = kBlack;
  weaponImage->sprite = weaponManager->LockSprite;
  weaponImage->Object().SetLocalScale(1);
  // After the sprite is swapped, as the native size is taken from the sprite in place.
  weaponImage->SetNativeSize();
  Show(reason.Object());
  Object().Get<UiButton>().SetInteractable(false);
  Hide(_LevelNumbersParent);
}

void UnlockButton::OnEnable() {
  OnClicked.Add(*this, &UnlockButton::CheckThisSameOrNOt);
  OnClickedCheck.Add(*this, &UnlockButton::CheckConfirmButton);
  // A disabled card hears no events, so it catches up here with whatever was bought or equipped
  // meanwhile.
  CheckButtonSelectedOrNot();
}

void UnlockButton::OnDisable() {
  // The events are static and outlive the card, so a listener left behind would be called on a
  // card that is off or gone.
  OnClicked.Remove(*this);
  OnClickedCheck.Remove(*this);
  Hide(ConfirmButton->Object());  // no other card could close it now
}

bool UnlockButton::LevelReached() const {
  // The bound is inclusive: a weapon with unlock level 12 is open at scene index 12.
  return weaponManager->_saveLoadManager->_OutputSceneIndexNumber >= weaponData->_UnlockLevel;
}

bool UnlockButton::CanAfford() const { return weaponManager->_Money->Value >= Price; }

void UnlockButton::CheckButtonSelectedOrNot() {
  // Starts from the unequipped look, which the selected branch at the end then overrides; the
  // reverse order would bring the use button back on an equipped weapon.
  ShowUnequipped();
  if (!weaponData->Unlocked) return;
  Hide(BuyButton);  // it may have been won since the card was made
  if (LevelReached()) weaponImage->color = kWhite;
  // Even a gun won ahead of its level is shown, or its owner could not upgrade what he holds.
  if (weaponData->Selected) ThisWeaponSelected();
}

void UnlockButton::ShowUnequipped() {
  // Owned but ahead of its level, say level 20 at scene index 15, a weapon gets no use button.
  Show(UseButton, weaponData->Unlocked && LevelReached());
  SelectedImage->color = kWhite;
}

void UnlockButton::ThisWeaponSelected() {
  Hide(UseButton);
  SelectedImage->color = kEquippedFrame;
  PreviewWeapon();
}

void UnlockButton::CheckThisSameOrNOt(SceneObject& equipped) {
  if (&equipped != &Object() && weaponData->Unlocked) ShowUnequipped();
}

void UnlockButton::CheckConfirmButton(UnlockButton& opened) {
  if (&opened != this) Hide(ConfirmButton->Object());
}

void UnlockButton::DisableButtonAsLock() { Hide(UseButton); }

void UnlockButton::PreviewWeapon() {
  // Binds the upgrade button to the same weapon as the model, so an upgrade goes to the gun on
  // show.
  weaponManager->UpgradeButtonCheck(*weaponData);
  weaponPreview->CreateWeapon(*weaponData);
}

void UnlockButton::OpenConfirm(void (UnlockButton::*confirmed)()) {
  // Raised before this card's confirm button is shown, so that at most one stays open among the
  // listening cards.
  OnClickedCheck(*this);
  Show(ConfirmButton->Object());
  // One confirm button serves both buying and equipping. Without the clearing, an earlier purpose
  // would run along with the new one, and repeated presses would add up.
  ConfirmButton->Clicked.Clear();
  ConfirmButton->Clicked.Add(*this, confirmed);
  _EquipButtonSound->Play(Object());
}

void UnlockButton::EquipWindowOpen() { OpenConfirm(&UnlockButton::UseThisWeapon); }

void UnlockButton::UseThisWeapon() {
  Hide(ConfirmButton->Object());
  _ConfirmButtonSound->Play(Object());
  OnClicked(Object());
  weaponImage->color = kWhite;
  // Selected before it is previewed, so that the preview no longer compares it with the gun it replaces.
  weaponManager->SelectCurrentWeapon(weaponData->weaponName, WeaponType);
  ThisWeaponSelected();
  _uiWindowManager->CheckUnlockWeaponWarn();
  Hide(weaponManager->EquipWindow);
}

void UnlockButton::AssignBuyToButton() {
  if (!CanAfford()) return Refuse();
  OpenConfirm(&UnlockButton::BuyFromStore);
}

void UnlockButton::BuyFromStore() {
  // The tutorial presses this whether or not the gun has been won already.
  if (weaponData->Unlocked) return UseThisWeapon();
  // Checked again because this can be reached without the check in AssignBuyToButton.
  if (CanAfford()) {
    Buy();
  } else {
    Refuse();
  }
  PreviewWeapon();
}

void UnlockButton::Buy() {
  WeaponManager& manager = *weaponManager;
  _MoneyButtonSound->Play(Object());
  Hide(BuyButton);
  // Set before the weapon is equipped, because equipping saves every weapon's flags and this one
  // must be among them.
  weaponData->Unlocked = true;
  manager.ScoreUpdate(Object(), Price);
  // Cannot go below zero, as the caller has just checked the price: 50 stars less a price of 30
  // leaves 20.
  manager._Money->Value -= Price;
  Hide(manager.PurchaseWindow);
  BuyEvent();
  manager._playerController->ostraAnalytics->TrackResource(
      false, "Star", static_cast<float>(weaponData->_Price), "Weapon", weaponData->weaponName, kFlowOther);
  UseThisWeapon();  // which saves the weapons
  manager._saveLoadManager->SaveData();
  manager.WeaponUpgradeMultiplierForRW = 0;
}

void UnlockButton::Refuse() {
  NotEnough();
  NoMoney();
  FailSound->Play(Object());
  // An active star offer takes the place of the plain window, so the two are not opened together.
  if (_uiWindowManager->NoStarOfferWindowActive) return _uiWindowManager->NoOfferStarCheck();
  Show(weaponManager->NotEnoughMoney);
}

void UnlockButton::NoMoney() {
  // Kept in a field because the second tint starts after this method has returned. Red takes 0.2
  // seconds and the way back to white 0.1.
  CurrentBuyImage = BuyButton->Get<UiImage>();
  tween::Tint(*CurrentBuyImage, kRefusalFlash, 0.2f).OnComplete([this] { RevertNormalColorToBuyButton(); });
}

void UnlockButton::RevertNormalColorToBuyButton() { tween::Tint(*CurrentBuyImage, kWhite, 0.1f); }

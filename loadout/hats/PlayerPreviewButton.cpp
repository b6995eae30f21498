/*
 * Draws one item's card from the flags in its PlayerPreviewData and carries out a confirmed
 * purchase or wearing. Both actions change the data first and then raise ClickedButon, which the
 * listening buttons answer by redrawing from their own data, so the old worn mark goes out as the
 * new one comes on. ConfirmCheck closes the confirms of other buttons in the same way. Data and
 * the other references must be filled in before a press arrives.
 */
#include "loadout/hats/PlayerPreviewButton.h"

#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/hats/PlayerPreview.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr float kSilentSeconds = 0.5f;

}  // namespace

// Data is still null if this runs inside the creater's Instantiate call, because CreateButton
// assigns it afterwards and then draws the button itself.
void PlayerPreviewButton::OnEnable() {
  ClickedButon.AddOnce(*this, &PlayerPreviewButton::EquipThis);
  ConfirmCheck.AddOnce(*this, &PlayerPreviewButton::CheckConfirmButton);
  // A prize may have come while it was hidden.
  if (Data) CheckPurchaseOrNotAndSelectDefaultOne();
}

void PlayerPreviewButton::OnStart() {
  // The creater wears the saved item right after building the buttons, and the flag, still false
  // then, keeps that silent. True means that the sound may play.
  Invoke("AllowSound", kSilentSeconds, [this] { _disableSoundStartForWhile = true; });
}

void PlayerPreviewButton::OnDisable() {
  ClickedButon.Remove(*this);
  ConfirmCheck.Remove(*this);
}

void PlayerPreviewButton::CheckPurchaseOrNotAndSelectDefaultOne() {
  // ShowLocked has hidden the buy and wear buttons, and a redraw caused by an event would bring
  // one of them back.
  if (_locked || Data->_lock) return;
  // An item counts as worn only if it is owned too, so one of three things shows: buy if it is not
  // owned, wear if it is owned but not worn, else the mark.
  const bool worn = Data->_purchase && Data->_selected;
  _priceText->SetText(ToText(Data->_price));
  _buy->Object().SetActive(!Data->_purchase);
  _equip->Object().SetActive(Data->_purchase && !worn);
  Show(_selection, worn);
}

void PlayerPreviewButton::CheckConfirmButton(Ref<PlayerPreviewButton> button) {
  if (button.Get() != this) Hide(_Confirm->Object());
}

void PlayerPreviewButton::ShowLocked(Color iconColor) {
  _locked = true;
  _sprite->color = iconColor;
  _sprite->Object().SetLocalScale(1);
  Hide(_equip->Object());
  Hide(_buy->Object());
  Object().Get<UiButton>().interactable = false;
  Show(LockView);
}

void PlayerPreviewButton::PreviewSkin() {
  if (!_Hat) return;
  playerPreview->PreviewSkin(_code, *Data);
  characterPreview->ShowPreviewHat(*Data);
}

void PlayerPreviewButton::BuySkin() {
  playerPreview->BuySkin(_code, *Data, *this, _buy->Object().Get<UiImage>());
  _BuyButtonSound->Play(Object());
  ConfirmCheck(this);
}

void PlayerPreviewButton::BuyThisItem() {
  Hide(_Confirm->Object());
  // Another confirm for an item already owned ends here, before any stars are taken.
  if (Data->_purchase) return;
  if (!playerPreview->CanAfford(*Data)) return playerPreview->Refuse(*Data, _buy->Object().Get<UiImage>());

  Data->_purchase = true;
  _ConfirmButtonSound->Play(Object());
  playerPreview->DecreaseMoney(*Data);
  Hide(playerPreview->BuyWindow);
  moneyController->ScoreStarUpdateWithAnimation(_priceText->Object(), Data->_price, Data->_price);
  moneyController->Star->DecreaseValue(Data->_price);
  ClickedButon(this);
  playerPreviewButtonCreater->saveLoadManager->SaveData();
  playerPreviewButtonCreater->SaveIndex();
}

void PlayerPreviewButton::EquipSkin() {
  playerPreview->EquipSkin(_code, *Data, *this);
  _BuyButtonSound->Play(Object());
}

void PlayerPreviewButton::EquipSkinMakeIt() {
  // Moves the worn flag and saves it, which must happen before ClickedButon makes the buttons
  // redraw.
  playerPreviewButtonCreater->SelectAsDefault(*Data);
  Hide(playerPreview->EquipWindow);
  if (characterPreview) characterPreview->ShowPreviewHat(*Data);
  if (_disableSoundStartForWhile) _EquipButtonSound->Play(Object());
  Hide(_Confirm->Object());
  ClickedButon(this);
  if (_Hat) playerPreview->SelectHat();
}

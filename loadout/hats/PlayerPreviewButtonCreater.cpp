/*
 * Loads which items of a list are owned and worn, builds a button for each item, and writes the
 * state back to the preferences. LoadIndex has to run before InStart, which draws the buttons from
 * the loaded flags and uses SelectedIndex. That index counts positions in _Datas, and ButtonList
 * is filled in the same order, so it fits both.
 */
#include "loadout/hats/PlayerPreviewButtonCreater.h"

#include "core/flow/SaveLoadManager.h"
#include "loadout/hats/PlayerPreviewButton.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

std::string PlayerPreviewButtonCreater::PurchaseKey(int index) const {
  // With a SaveName of "Hats", the item at index 2 is saved under "Purchase_Hats2". The key holds
  // the position and not the item's code, so reordering _Datas would hand saved ownership to other
  // items.
  return "Purchase_" + SaveName + ToText(index);
}

void PlayerPreviewButtonCreater::LoadIndex() {
  SelectedIndex = Preferences::GetInt(SaveName, SelectedIndex);
  if (SelectedIndex < 0 || SelectedIndex >= CountOf(_Datas)) SelectedIndex = 0;  // from a damaged save
  for (int i = 0; i < CountOf(_Datas); ++i) {
    _Datas[i]->_selected = i == SelectedIndex;
    // Without a saved value the flag set in the item's data stands, so an item can be owned from
    // the start.
    _Datas[i]->_purchase = Preferences::GetInt(PurchaseKey(i), _Datas[i]->_purchase) == 1;
  }
}

void PlayerPreviewButtonCreater::SaveIndex() {
  Preferences::SetInt(SaveName, SelectedIndex);
  for (int i = 0; i < CountOf(_Datas); ++i) Preferences::SetInt(PurchaseKey(i), _Datas[i]->_purchase);
}

void PlayerPreviewButtonCreater::SelectAsDefault(PlayerPreviewData& item) {
  for (int i = 0; i < CountOf(_Datas); ++i) {
    _Datas[i]->_selected = _Datas[i] == item;
    if (_Datas[i]->_selected) SelectedIndex = i;
  }
  // Saving here also writes the ownership of the whole list, so after the first InStart the
  // preferences hold a value for each item.
  SaveIndex();
}

void PlayerPreviewButtonCreater::InStart() {  // NOLINT(bugprone-virtual-near-miss): see the header
  for (const Ref<PlayerPreviewData>& item : _Datas) {
    ButtonList.push_back(CreateButton(*item));
    ShowAvailability(*ButtonList.back());
  }
  // Goes through the same path as a confirmed press, which brings the hat, the marks and the save
  // into line. The list needs at least one item, or at() throws.
  ButtonList.at(SelectedIndex)->EquipSkinMakeIt();
}

PlayerPreviewButton& PlayerPreviewButtonCreater::CreateButton(PlayerPreviewData& item) {
  SceneObject& object = _PreviewButton->Instantiate(&Object());
  object.SetLocalScale(kButtonScale);
  auto& button = object.Get<PlayerPreviewButton>();
  if (_SetNativeSize) button._sprite->SetNativeSize();
  button.characterPreview = characterPreview;
  button.moneyController = moneyController;
  button._code = item._code;
  button.playerPreview = playerPreview;
  button.Data = item;
  // Needs Data, so it comes after that assignment.
  button.CheckPurchaseOrNotAndSelectDefaultOne();
  button.playerPreviewButtonCreater = this;
  button._Hat = Hat;
  button._Top = Top;
  button._Bottom = Bottom;
  button._Head = Head;
  return button;
}

void PlayerPreviewButtonCreater::ShowAvailability(PlayerPreviewButton& button) const {
  const PlayerPreviewData& item = *button.Data;
  // A hat won as a prize may be worn before its level.
  const bool tooEarly = !item._purchase && saveLoadManager->_OutputSceneIndexNumber < item.UnlockLevel;
  // With an UnlockLevel of 10, an item not owned is locked at scene index 9 and open at 10. Owning
  // it lifts the level test but not _lock. This is decided once, when the button is built.
  if (!item._lock && !tooEarly) {
    button._sprite->sprite = item._sprite;
    button._sprite->SetNativeSize();
    return;
  }
  button.ShowLocked(_LockColor);
  button._comingSoon->Object().SetActive(item._lock);
  button.LockUnlockLevel->Object().SetActive(!item._lock);
  button.LockUnlockLevel->SetText("Unlock Level " + ToText(item.UnlockLevel));
}

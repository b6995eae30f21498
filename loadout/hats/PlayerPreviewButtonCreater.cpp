#include "loadout/hats/PlayerPreviewButtonCreater.h"

#include "loadout/hats/PlayerPreviewData.h"
#include "platform/math/Numbers.h"
#include "platform/storage/Preferences.h"

std::string PlayerPreviewButtonCreater::PurchaseKey(int index) const {
  return "Purchase_" + SaveName + ToText(index);
}

void PlayerPreviewButtonCreater::LoadIndex() {
  SelectedIndex = Preferences::GetInt(SaveName, SelectedIndex);
  if (SelectedIndex < 0 || SelectedIndex >= CountOf(_Datas)) SelectedIndex = 0;  // from a damaged save
  for (int i = 0; i < CountOf(_Datas); ++i) {
    _Datas[i]->_selected = i == SelectedIndex;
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
  SaveIndex();
}

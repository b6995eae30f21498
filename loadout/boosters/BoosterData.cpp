/*
 * Keeps the stocks in Preferences, one integer per booster, and grants more by loading, adding and
 * saving.
 */
#include "loadout/boosters/BoosterData.h"

#include <algorithm>

#include "platform/math/Numbers.h"
#include "platform/storage/Preferences.h"

// "Heal" at index 2 is kept under "Heal2".
std::string BoosterDataList::StockKey(int index) const {
  return _BoosterDatas.at(index)->_BoosterName + ToText(index);
}

void BoosterDataList::SaveStocks() const {
  for (int i = 0; i < CountOf(_BoosterDatas); ++i) {
    Preferences::SetInt(StockKey(i), _BoosterDatas[i]->_BoosterValue);
  }
}

void BoosterDataList::LoadStocks() {
  for (int i = 0; i < CountOf(_BoosterDatas); ++i) {
    _BoosterDatas[i]->_BoosterValue = std::max(Preferences::GetInt(StockKey(i)), 0);
  }
}

void BoosterDataList::AddStock(BoosterData& booster, int amount) {
  LoadStocks();
  // Adds as doubles, so that a sum beyond int reaches ToInt intact rather than overflowing.
  booster._BoosterValue = ToInt(static_cast<double>(booster._BoosterValue) + amount);
  SaveStocks();
}

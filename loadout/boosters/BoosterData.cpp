#include "loadout/boosters/BoosterData.h"

#include "platform/math/Numbers.h"
#include "platform/storage/Preferences.h"

std::string BoosterDataList::StockKey(int index) const {
  return _BoosterDatas.at(index)->_BoosterName + ToText(index);
}

void BoosterDataList::SaveStocks() const {
  for (int i = 0; i < CountOf(_BoosterDatas); ++i) {
    Preferences::SetInt(StockKey(i), _BoosterDatas[i]->_BoosterValue);
  }
}

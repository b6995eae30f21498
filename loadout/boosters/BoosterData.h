// The data assets of the boosters: one for each, and the list of them all.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"

class ObjectTemplate;
class Sprite;

class BoosterData : public Asset {
 public:
  // The battle knows its kind by a word in it: "Dynamite", "Multi", "Heal", "Infinite" or "Double".
  std::string _BoosterName;
  float _Scale = 1;                   // of its icon in the booster window
  int _BoosterValue = 0;              // the stock
  Ref<ObjectTemplate> BoosterButton;  // in the level: child 0 is its icon and child 1 its count
  Ref<Sprite> _BoosterImage;
};

class BoosterDataList : public Asset {
 public:
  // A booster's index is part of its key, so the order must never change.
  std::vector<Ref<BoosterData>> _BoosterDatas;

  std::string StockKey(int index) const;
  void LoadStocks();
  void SaveStocks() const;
  // The way to grant a booster: it loads every stock first, so that the save that follows loses none.
  void AddStock(BoosterData& booster, int amount);
};

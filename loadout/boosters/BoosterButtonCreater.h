#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BoosterData;
class BoosterDataList;
class MoneyController;
class ObjectTemplate;
class PlayerController;

// The booster window, on whose root it sits. It draws three boosters for the level, hands them to the player,
// and shows each on a card that offers one more for a video. Kept inactive, it only keeps the stocks.
class BoosterButtonCreater : public Component {
 public:
  // The first call on a device also gives every booster its starting stock.
  void BoosterDataLoad();
  void BoosterDataSave();
  void IncreaseValues(BoosterData& boosterData);
  void UpdateButtonNumbers();

  void ShowRewarded(Ref<BoosterData> boosterData);
  // These serve every kind of booster.
  void RewardVideoSuccessForDeadEyeMach();
  void RewardVideoFailedForDeadEyeMach();
  void RewardVideoClosedForDeadEyeMach() { _SelectedBoosterDataForRWCache = nullptr; }

  Ref<BoosterDataList> _BoosterDataList;
  // A card: child 0 is its button, {2, 0, 3} its icon, child 3 the name and child 4 the stock.
  Ref<ObjectTemplate> BoosterButton;
  float DelayButtonCreate = 0.3f;
  Ref<SceneObject> BoosterButtonParent;
  Ref<MoneyController> _moneyController;
  Ref<PlayerController> _playerController;
  std::vector<Ref<BoosterData>> _SelectedBoosterDatas;
  std::vector<Ref<SceneObject>> buttons;  // the cards, in the same order
  Ref<BoosterData> _SelectedBoosterDataForRWCache;

 private:
  void OnStart() override;

  void DrawBoosters();
  Routine DealCards();
  SceneObject& CreateCard(BoosterData& booster);
  Routine Reveal(Ref<SceneObject> card, Ref<BoosterData> booster);
};

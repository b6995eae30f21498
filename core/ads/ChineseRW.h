#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class MoneyController;
class OstraAnalytics;
class SaveLoadManager;
class UiText;
class UiWindowManager;

// In the build variant without purchases, stands in for a pack's buy button and counts rewarded videos
// towards the pack instead.
class ChineseRW : public Component {
 public:
  void ButtonClicked();
  void DeleteKey();

  Ref<UiWindowManager> _uiWindowManager;
  Ref<MoneyController> _moneyController;
  Ref<OstraAnalytics> _ostraAnalytics;
  Ref<SaveLoadManager> _saveLoadManager;
  std::string _packName;
  int TargetRWNumber = 0;
  std::vector<Ref<SceneObject>> _DefaultButton, _ChineseRWActivateObject;
  Ref<SceneObject> _ChineseRWButton, _ChineseRWCompletedButton;
  Ref<UiText> CurrentRWText, TargetRWText;
  bool RestartForConsumable = false;
  Event<> SuccessPurchase;
  int _currentRWNumber = 0;

 private:
  void OnEnable() override;
  void OnStart() override;

  // Both its placement and its preference key.
  std::string CounterName() const { return "Chinese" + _packName; }
  void CountVideo();
  void Refresh();
};

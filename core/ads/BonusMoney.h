#pragma once

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/scene/Event.h"

class OstraAdIntegration;
class TimerDay;

// A bonus button that pays a currency for a rewarded video, or for free, in a cycle of three steps. The third
// starts its cooldown. With a bar, the offer drains away and is gone for the rest of the scene.
class BonusMoney : public Component {
 public:
  void OnButtonClick();
  void RewardedSuccess();
  void RewardVideoFailed();
  void RewardedVideoAdClosedEvent() {}
  // These hold the bars of all bonus buttons.
  void PauseTimerForBar();
  void ResumeTimerForBar();
  // The amount of the current step.
  int GetStarCount() const;
  // The icons have landed.
  void ScoreUpdate();

  std::string _UniqName;  // its row in the remote cooldown list
  Ref<MoneyController> _moneyController;
  Ref<PlayerController> _playerController;
  MoneyType _moneyType = MoneyType::Money;
  Ref<UIAnimation> _TransferAnimation;
  Ref<UiText> starText;
  Ref<UiImage> _timeLimitBar;
  float BarDisableTime = 30;
  int Value1 = 15, Value2 = 12, Value3 = 10;
  Ref<TimerDay> _timerDay;
  bool RewardedAds = true;
  Ref<OstraAdIntegration> _ostraAdIntegration;
  bool SuggestEvents = true;
  Event<> RwInSuccessStart, RwInSuccess, RwInFailed;
  int starCount = 0;  // paid in this scene
  int starIndex = 0;  // the step, 0 to 2
  Ref<SceneObject> TargetAnimPosition;
  Ref<KRVIntVariables> TargetValue;
  int TransferValueResult = 0;  // the amount in flight

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string Placement() const;
  std::string StepKey() const { return _UniqName + "StarIndex"; }
  void ShowAmount();
  void DrainBar();

  bool _paying = false;
};

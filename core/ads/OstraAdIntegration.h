#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class MoneyController;
class OstraAdIntegration;
class OstraAnalytics;
class UiButton;

// Beside an OstraAdIntegration: swaps the button's two looks, and has a press on the unavailable one raise
// the event that explains it. `Internet` tells whether the news is of the network or of the videos.
class ButtonAvailabilityCheck : public Component {
 public:
  void SetButtonAvailable(bool Internet);
  void SetButtonNotAvailable(bool Internet);

  Ref<UiButton> _button;
  Ref<SceneObject> NotAvailableObject, AvailableObject;
  Ref<OstraAdIntegration> _ostraAdIntegration;

 private:
  void ShowLook(bool available);
  void ExplainNoInternet();
  void ExplainNoVideo();
  static auto Explanation(bool ofTheNetwork) {
    return ofTheNetwork ? &ButtonAvailabilityCheck::ExplainNoInternet
                        : &ButtonAvailabilityCheck::ExplainNoVideo;
  }
};

// The rewarded-video button: it requests a video and reports how that went through events, so that a screen
// can wire its reward to it.
class OstraAdIntegration : public Component {
 public:
  // With no video ready, nothing happens.
  void ShowRewardedVideo(const std::string& adName);

  // Called by the ad service.
  void RWSuccess();
  void RWFailed(const std::string& placement);
  void RWClosed(const std::string& placement);
  void CheckRWAvailability(bool value);

  bool DisableRW = false;
  bool CheckInternetForRW = true;
  bool RWAvailable = false;
  bool NoInternet = false;
  std::string NoAvailableMessage = "It is not available yet !";
  // A paid video raises `RWSuccessEvent` and then `RWClosedEvent`.
  Event<> RWInvokedEvent, RWSuccessEvent, RWFailedEvent, RWClosedEvent;
  Event<bool> RWAvailabilityChangedEvent;
  Event<> RWAvailabilityTrueEvent, RWAvailabilityFalseEvent;
  Event<> InternetReachableEvent, InternetNotReachableEvent;
  Event<std::string> NoAvailableEvent;
  Ref<ButtonAvailabilityCheck> _buttonAvailableCheck;
  Ref<OstraAnalytics> _OstraAnalytics;
  Ref<MoneyController> _moneyController;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void CheckInternet();
  void ShowAvailable(bool available, bool ofTheNetwork);
};

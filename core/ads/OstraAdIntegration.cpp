/*
 * Plays rewarded videos for a button and turns the ad service's answers into events. While enabled
 * it follows video availability, and on enabling it can check the network; both reach
 * ButtonAvailabilityCheck, which swaps the button's look and adds or removes a click that explains
 * the refusal. ShowRewardedVideo picks the kind of video and listens for its outcome, which
 * RWSuccess, RWFailed or RWClosed passes on.
 */
#include "core/ads/OstraAdIntegration.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/services/AdService.h"
#include "platform/services/Device.h"
#include "platform/ui/UiButton.h"

void ButtonAvailabilityCheck::SetButtonAvailable(bool Internet) {
  ShowLook(true);
  // The flag picks the explanation, so lifting one reason leaves the other's explanation on the
  // button.
  _button->Clicked.Remove(*this, Explanation(Internet));
}

void ButtonAvailabilityCheck::SetButtonNotAvailable(bool Internet) {
  ShowLook(false);
  _button->Clicked.AddOnce(*this, Explanation(Internet));
}

void ButtonAvailabilityCheck::ShowLook(bool available) {
  Show(AvailableObject, available);
  Show(NotAvailableObject, !available);
}

// A click on the unavailable button raises the same event as the network check itself, so whatever
// listens to it responds again.
void ButtonAvailabilityCheck::ExplainNoInternet() { _ostraAdIntegration->InternetNotReachableEvent(); }

void ButtonAvailabilityCheck::ExplainNoVideo() { _ostraAdIntegration->RWAvailabilityFalseEvent(); }

void OstraAdIntegration::OnEnable() {
  if (!_moneyController) _moneyController = FindInScene<MoneyController>();
  _buttonAvailableCheck = Object().Find<ButtonAvailabilityCheck>();
  // The check needs this link before a click can ask for an explanation.
  if (_buttonAvailableCheck) _buttonAvailableCheck->_ostraAdIntegration = this;
  AdService::Get().VideoAvailabilityChanged.AddOnce(*this, &OstraAdIntegration::CheckRWAvailability);
  if (CheckInternetForRW) CheckInternet();
}

void OstraAdIntegration::OnDisable() { AdService::Get().VideoAvailabilityChanged.Remove(*this); }

void OstraAdIntegration::CheckInternet() {
  NoInternet = !Device::Get().networkReachable;
  (NoInternet ? InternetNotReachableEvent : InternetReachableEvent)();
  ShowAvailable(!NoInternet, true);
}

void OstraAdIntegration::CheckRWAvailability(bool value) {
  RWAvailable = value;
  RWAvailabilityChangedEvent(value);
  (value ? RWAvailabilityTrueEvent : RWAvailabilityFalseEvent)();
  ShowAvailable(value, false);
}

void OstraAdIntegration::ShowAvailable(bool available, bool ofTheNetwork) {
  // The check component is optional; without it just the events are raised.
  if (!_buttonAvailableCheck) return;
  if (available) {
    _buttonAvailableCheck->SetButtonAvailable(ofTheNetwork);
  } else {
    _buttonAvailableCheck->SetButtonNotAvailable(ofTheNetwork);
  }
}

void OstraAdIntegration::ShowRewardedVideo(const std::string& adName) {
  if (DisableRW) return;
  if (!_OstraAnalytics) {
    _OstraAnalytics = FindInScene<OstraAnalytics>();
    Log::Info("Ostra Analytic Check");
  }
  AdService& ads = AdService::Get();
  const bool highValueReady = ads.IsVideoReady(AdValue::High);
  const bool normalReady = ads.IsVideoReady(AdValue::Normal);
  if (!highValueReady && !normalReady) return;

  Remote().is_RVBreak_LevelForDisable();
  // High value needs both a ready video and the remote switch. With the switch off, a ready
  // high-value video isn't shown: a normal one is, or, if none is ready, the message goes out.
  const bool highValue = highValueReady && Remote().hva_enable;
  if (highValue || normalReady) {
    // Only with a video on its way: a listener left waiting would be paid by another button's.
    ads.Rewarded.AddOnce(*this, &OstraAdIntegration::RWSuccess);
    ads.ShowFailed.AddOnce(*this, &OstraAdIntegration::RWFailed);
    ads.Closed.AddOnce(*this, &OstraAdIntegration::RWClosed);
    ads.ShowVideo(adName, highValue ? AdValue::High : AdValue::Normal);
  } else {
    Log::Info("Rw Videos is not available!!!");
    NoAvailableEvent(NoAvailableMessage);
  }
  RWInvokedEvent();
  LevelsSinceVideo::Reset();
  if (_OstraAnalytics) _OstraAnalytics->OnRVCompleted();
  Remote().DisableIsAfterRewardedVideo();
}

void OstraAdIntegration::RWSuccess() {
  Log::Info("RWSuccess");
  // Both come off before the event, so a handler that starts another video can add them afresh.
  // The Closed listener stays, so RWClosed still hears the closing.
  AdService::Get().Rewarded.Remove(*this);
  AdService::Get().ShowFailed.Remove(*this);
  RWSuccessEvent();
}

void OstraAdIntegration::RWFailed(const std::string& placement) {
  Log::Info("RWFailed{}", placement);
  StopHearingVideo(*this);
  RWFailedEvent();
}

void OstraAdIntegration::RWClosed(const std::string& placement) {
  Log::Info("RWClosed{}", placement);
  StopHearingVideo(*this);
  RWClosedEvent();
}

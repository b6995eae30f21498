// MoneyController: the gate through which interstitials, rewarded videos and the banner are requested.
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/scene/Visibility.h"
#include "platform/services/AdService.h"

namespace {

AdValue BestValue(bool highValueReady) {
  return highValueReady && Remote().hva_enable ? AdValue::High : AdValue::Normal;
}

}  // namespace

void MoneyController::PreloadHighValueAds() {
  AdService& ads = AdService::Get();
  const auto load = [&ads] {
    ads.LoadHighValueVideo();
    ads.LoadHighValueInterstitial();
  };
  if (ads.IsInitialized()) return load();
  ads.Initialized.Add(ads, load);
}

void MoneyController::ShowInterstitials(const std::string& adName) {
  if (DisableAds) return;
  OstraRemoteConfigManager& pacing = Remote();
  // The order matters: the two counting tests count a request even when a later test refuses it.
  if (pacing.DisableAds || pacing.is_RVBreak_LevelBlockAds() || !pacing.is_Repeat_LevelCheck()) return;
  if (pacing.ManuelIsTriggerBlocker() || pacing.DisableAdsAfterRW) return;

  AdService& ads = AdService::Get();
  ads.ShowInterstitial(adName, BestValue(ads.IsInterstitialReady(AdValue::High)));
  pacing.DisableISForWhileRemoteConfig();
  _OstraAnalytics->OnISCompleted();
}

void MoneyController::ShowRewardedVideo(const std::string& adName) {
  if (DisableAds) return;
  Remote().is_RVBreak_LevelForDisable();
  AdService& ads = AdService::Get();
  ads.ShowVideo(adName, BestValue(ads.IsVideoReady(AdValue::High)));
  LevelsSinceVideo::Reset();
  _OstraAnalytics->OnRVCompleted();
  Remote().DisableIsAfterRewardedVideo();
}

void MoneyController::RequestVideo(const Referent& owner, const std::string& adName, VideoOutcomes outcomes) {
  // A listener left waiting would be paid by somebody else's video.
  if (DisableAds) return;
  HearVideoOutcome(owner, std::move(outcomes));
  ShowRewardedVideo(adName);
}

void MoneyController::ShowVideoFailure() { Show(FailRewardedWindow); }

void MoneyController::ShowBanner() {
  if (!DisableAds && Remote().banner_is_enable) AdService::Get().ShowBanner();
}

void MoneyController::HideBanner() {
  if (!DisableAds) AdService::Get().HideBanner();
}

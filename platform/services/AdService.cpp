/*
 * Plays ads one at a time through two shared values: `_ad` is the current ad and `_ending` its
 * outcome once decided. Begin sets the ad up, and the ending comes from there, from CloseAd or
 * from the time watched. RunCallbacks, run every frame, notices a decided ending and calls End,
 * which raises the outcome events. Callers therefore never get an outcome from inside their own
 * Show call.
 */
#include "platform/services/AdService.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/services/ServiceLog.h"

namespace {

// A stall, such as a scene load behind the card, is not time spent watching.
constexpr float kLongestWatchedFrame = 0.25f;

void RecordRequest(std::string_view kind, const std::string& placement, AdValue value) {
  ServiceLog::Record(kind, placement, {{"value", value == AdValue::High ? "high" : "normal"}});
}

}  // namespace

AdService::AdService() {
  RunEveryFrame(Phase::Callbacks, *this, [this] { RunCallbacks(); });
}

bool AdService::IsVideoReady(AdValue value) const {
  return value == AdValue::High ? _highValueAvailable && _highValueVideoLoaded : _normalAvailable;
}

bool AdService::IsInterstitialReady(AdValue value) const {
  return value == AdValue::High ? _highValueAvailable && _highValueInterstitialLoaded : _normalAvailable;
}

void AdService::ShowVideo(const std::string& placement, AdValue value) {
  RecordRequest("video", placement, value);
  if (_ad && _ad->isVideo) return;
  // Read before the next line clears the loaded flag, which would make a high-value video look
  // unready.
  const bool ready = IsVideoReady(value);
  if (value == AdValue::High) _highValueVideoLoaded = false;
  // An interstitial on the card is simply overwritten here and does not pass through End.
  Begin({.isVideo = true, .placement = placement}, ready);
}

void AdService::ShowInterstitial(const std::string& placement, AdValue value) {
  RecordRequest("interstitial", placement, value);
  if (_ad || !IsInterstitialReady(value)) return;
  if (value == AdValue::High) _highValueInterstitialLoaded = false;
  Begin({.isVideo = false, .placement = placement}, true);
}

void AdService::Begin(Ad ad, bool ready) {
  _ad = std::move(ad);
  // A ready ad takes the scripted ending, which may be empty; empty means that the ad goes on the
  // card, if there is one.
  _ending = ready ? _scriptedEnding : VideoEnding::Failed;
  if (!_ending && !_card) _ending = VideoEnding::Paid;
  Runtime::Current().HoldGameTime(AdOnCard() != nullptr);
  CardChanged();
}

void AdService::CloseAd() {
  // Only decides the ending. AdOnCard is null from here on, so a second press does nothing, and
  // End follows in the next RunCallbacks.
  if (AdOnCard()) _ending = VideoEnding::ClosedEarly;
}

void AdService::End() {
  // Both values are taken out before any event is raised, so a handler of Rewarded or Closed can
  // begin another ad without it being dropped or wiped here.
  const Ad ad = *std::exchange(_ad, std::nullopt);
  const VideoEnding ending = *std::exchange(_ending, std::nullopt);
  Runtime::Current().HoldGameTime(false);
  CardChanged();
  if (!ad.isVideo) return;
  if (ending == VideoEnding::Failed) return ShowFailed(ad.placement);
  if (ending == VideoEnding::Paid) Rewarded(ad.placement);
  Closed(ad.placement);
}

void AdService::LoadBanner() {
  ServiceLog::Record("banner", "load");
  _bannerLoading = true;
}

void AdService::ShowBanner() {
  ServiceLog::Record("banner", "show");
  _bannerWanted = true;
}

void AdService::HideBanner() {
  ServiceLog::Record("banner", "hide");
  _bannerWanted = false;
}

void AdService::SetAvailable(bool normal, bool highValue) {
  _normalAvailable = normal;
  _highValueAvailable = highValue;
}

void AdService::RunCallbacks() {
  if (!std::exchange(_initialized, true)) Initialized();
  // Compares with the last reported state, so stock that goes and returns between two frames
  // raises nothing.
  if (std::exchange(_reportedAvailable, _normalAvailable) != _normalAvailable) {
    VideoAvailabilityChanged(_normalAvailable);
  }
  if (std::exchange(_bannerLoading, false)) {
    _bannerLoaded = true;
    BannerLoaded();
  }
  if (AdOnCard()) {
    // A stall of 3 seconds counts as 0.25, so reaching the 2 seconds takes at least eight frames.
    _ad->secondsShown += std::min(Time::RealDelta(), kLongestWatchedFrame);
    if (_ad->secondsShown >= kAdSeconds) _ending = VideoEnding::Paid;
  }
  if (_ending) End();
}

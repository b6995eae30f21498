/*
 * Turns an owner's three ad-service listeners into one set that fires once, and keeps a stored
 * level count that is compared with a remote threshold.
 */
#include "core/ads/VideoOutcomes.h"

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/services/AdService.h"
#include "platform/storage/Preferences.h"

void HearVideoOutcome(const Referent& owner, VideoOutcomes outcomes) {
  StopHearingVideo(owner);
  const auto listen = [&owner](Event<std::string>& outcome, std::function<void()> react) {
    outcome.Add(owner, [&owner, react = std::move(react)] {
      // All three go before the reaction runs: a Closed after Rewarded then finds no listener, and
      // a reaction that requests another video keeps its new ones.
      StopHearingVideo(owner);
      if (react) react();
    });
  };
  AdService& ads = AdService::Get();
  listen(ads.Rewarded, std::move(outcomes.rewarded));
  listen(ads.ShowFailed, std::move(outcomes.failed));
  listen(ads.Closed, std::move(outcomes.closed));
}

void StopHearingVideo(const Referent& owner) {
  AdService& ads = AdService::Get();
  ads.Rewarded.Remove(owner);
  ads.ShowFailed.Remove(owner);
  ads.Closed.Remove(owner);
}

namespace LevelsSinceVideo {
namespace {

constexpr char kKey[] = "HotEOLLEvelIndex";

}  // namespace

int Count() { return Preferences::GetInt(kKey); }
// Adding 1.0 makes the sum a double, so the largest int does not overflow here.
void Increase() { Preferences::SetInt(kKey, ToInt(Count() + 1.0)); }
void Reset() { Preferences::SetInt(kKey, 0); }
bool HeatTheWheel() { return Count() >= Remote().hot_eol_trigger_level; }

}  // namespace LevelsSinceVideo

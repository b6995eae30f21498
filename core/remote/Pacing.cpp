// OstraRemoteConfigManager: what keeps interstitials apart, by time or by counting requests.
#include <algorithm>

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/scene/Log.h"

namespace {

// By install-day band, for the log.
constexpr std::array kDayNames{"zero", "one", "two", "three_plus"};

}  // namespace

// 0, 1 or 2 days since the install, or 3 for any later day.
int OstraRemoteConfigManager::InstallDayBand() const {
  const auto days = std::chrono::floor<std::chrono::days>(timeSinceInstall).count();
  // Clamping as signed 64-bit numbers keeps a negative count negative until it is raised to 0;
  // compared with the unsigned size it would turn huge and land in band 3. For example, 47 hours
  // give 1 and 80 hours give 3. The result indexes the four-element arrays below, so it must stay
  // within 0 to 3.
  return static_cast<int>(std::clamp<std::int64_t>(days, 0, kDayNames.size() - 1));
}

bool OstraRemoteConfigManager::PacedByRequests() const {
  return enable_evolutive_is_timer == PacingMode::kRequestCount ||
         enable_evolutive_is_timer == PacingMode::kRequestCountByDay;
}

// is_RVBreak_LevelBlockAds rules out the timer modes before it asks, so past the first line the
// mode is kRequestCountByDay. The array must keep the order of the bands.
int OstraRemoteConfigManager::BreakLength() const {
  if (enable_evolutive_is_timer == PacingMode::kRequestCount) return is_RVBreak_Level;
  return std::array{is_RVBreak_Level_Day_zero, is_RVBreak_Level_Day_one, is_RVBreak_Level_Day_two,
                    is_RVBreak_Level_Day_three_plus}[InstallDayBand()];
}

int OstraRemoteConfigManager::RepeatLength() const {
  if (enable_evolutive_is_timer == PacingMode::kRequestCount) return is_Repeat_Level;
  return std::array{is_Repeat_Level_Day_zero, is_Repeat_Level_Day_one, is_Repeat_Level_Day_two,
                    is_Repeat_Level_Day_three_plus}[InstallDayBand()];
}

// True means that this request is refused, and each refusal is counted, so asking changes the
// state. With a length of 4 and a counter at 0, four calls return true and the fifth ends the
// break and returns false.
bool OstraRemoteConfigManager::is_RVBreak_LevelBlockAds() {
  if (!PacedByRequests()) return false;
  const int length = BreakLength();
  int& refused = is_RVBreak_LevelBlockAdsCache;
  if (length == 0 || refused == kNoBreak) return false;
  // By day the length can shrink between two requests. With 4 refused and a new length of 3, a
  // test for inequality would keep the break running, while the less-than test ends it.
  const bool running =
      enable_evolutive_is_timer == PacingMode::kRequestCount ? refused != length : refused < length;
  if (running) {
    ++refused;
    return true;
  }
  // The requests that the break refused also count as the gap between two interstitials.
  refused = kNoBreak;
  // A gap shorter than the break counts as filled: break 4 and gap 2 set the count to 2, so
  // is_Repeat_LevelCheck passes at once. Otherwise the break is added to the count: break 1, gap 3
  // and count 0 give 1, which leaves two more refusals.
  is_Repeat_LevelCache = RepeatLength() < length ? RepeatLength() : is_Repeat_LevelCache + length;
  return false;
}

// True means that an interstitial may show. The timer modes pass straight away, and a mode outside
// the known range is refused on each call. With a gap of 2 and a count of 0, two calls are refused
// and the third passes.
bool OstraRemoteConfigManager::is_Repeat_LevelCheck() {
  const int mode = enable_evolutive_is_timer;
  // The range test relies on kFixedTimer being the lowest mode and kRequestCountByDay the highest.
  const bool knownMode = mode >= PacingMode::kFixedTimer && mode <= PacingMode::kRequestCountByDay;
  if (knownMode && !PacedByRequests()) return true;
  if (knownMode && is_Repeat_LevelCache >= RepeatLength()) {
    if (mode == PacingMode::kRequestCountByDay)
      Log::Info("is_Repeat_Level_Day_{}", kDayNames[InstallDayBand()]);
    // Passing uses up the gap, so the next request starts counting from 0 again.
    is_Repeat_LevelCache = 0;
    return true;
  }
  ++is_Repeat_LevelCache;
  Log::Info("IS Blocked by :is_Repeat_Level");
  return false;
}

// The trigger level itself is not blocked: with a trigger of 5, level 4 is blocked and level 5 is
// not.
bool OstraRemoteConfigManager::ManuelIsTriggerBlocker() const {
  return enable_evolutive_is_timer == PacingMode::kManualTimer && LevelNumber() < manuel_is_trigger;
}

int OstraRemoteConfigManager::ReturnTimerFromRemote() const {
  if (enable_evolutive_is_timer == PacingMode::kFixedTimer) return INTERSTITIAL_FREQUENCY_SECONDS;
  if (enable_evolutive_is_timer == PacingMode::kManualTimer) return manuel_system_timer;
  // The bands are levels 1 to 4, 5 to 9, 10 to 14, and 15 upwards, so level 12 gets
  // is_Timer_LevelTen. A level of 0 or below has no band and falls through to the day timers, as
  // do the modes not handled above.
  if (const int level = LevelNumber(); enable_evolutive_is_timer == PacingMode::kTimerByLevel && level > 0) {
    if (level < 5) return is_Timer_LevelOne;
    if (level < 10) return is_Timer_LevelFive;
    return level < 15 ? is_Timer_LevelTen : is_Timer_LevelFifteen_Plus;
  }
  const int day = InstallDayBand();
  const int seconds =
      std::array{timer_is_day_zero, timer_is_day_one, timer_is_day_two, timer_is_day_three_plus}[day];
  Log::Info("timer_is_day_{} {}", kDayNames[day], seconds);
  return seconds;
}

void OstraRemoteConfigManager::StartFirstBlock() {
  if (enable_evolutive_is_timer == PacingMode::kFixedTimer) {
    Log::Info("Is is disable by : FIRST_INTERSTITIAL_SECONDS");
    Log::Info("FIRST_INTERSTITIAL_SECONDS : {}", FIRST_INTERSTITIAL_SECONDS);
    StartRoutine(BlockInterstitials(FIRST_INTERSTITIAL_SECONDS, &OstraRemoteConfigManager::AdsCanStartNow));
  } else if (enable_evolutive_is_timer == PacingMode::kTimerByDay) {
    const int seconds = ReturnTimerFromRemote();
    Log::Info("Is is disable by : enable_evolutive_is_timer==1");
    Log::Info("ReturnTimerFromRemote : {}", seconds);
    StartRoutine(BlockInterstitials(seconds, &OstraRemoteConfigManager::AdsCanStartNow));
  }
}

void OstraRemoteConfigManager::DisableISForWhileRemoteConfig() {
  // In the request modes the two counters keep interstitials apart, so no timed block is started.
  if (PacedByRequests()) return;
  const int seconds = ReturnTimerFromRemote();
  Log::Info("Is is disable by : INTERSTITIAL_FREQUENCY_SECONDS :{}", seconds);
  StartRoutine(BlockInterstitials(seconds, &OstraRemoteConfigManager::InterstitialIsReady));
}

// Blocks do not cancel each other: whichever ends first lets interstitials through again.
Routine OstraRemoteConfigManager::BlockInterstitials(float realSeconds,
                                                     void (OstraRemoteConfigManager::*release)()) {
  DisableAds = true;
  co_await RealSeconds{realSeconds};
  (this->*release)();
}

void OstraRemoteConfigManager::AdsCanStartNow() {
  DisableAds = false;
  Log::Info("Is is enable by : FIRST_INTERSTITIAL_SECONDS");
}

void OstraRemoteConfigManager::InterstitialIsReady() {
  DisableAds = false;
  Log::Info("Is is enable by : INTERSTITIAL_FREQUENCY_SECONDS");
}

// Timer modes only; in the request modes is_RVBreak_LevelBlockAds does the job of this pause.
void OstraRemoteConfigManager::DisableIsAfterRewardedVideo() {
  if (!PacedByRequests() && is_RVBreak_Timer != 0) StartRoutine(BlockAfterVideo());
}

// The pause has its own flag, so a block from BlockInterstitials that ends meanwhile does not lift
// it.
Routine OstraRemoteConfigManager::BlockAfterVideo() {
  DisableAdsAfterRW = true;
  Log::Info("Is is disable by : is_RVBreak_Timer :{}", is_RVBreak_Timer);
  co_await Seconds{static_cast<float>(is_RVBreak_Timer)};
  DisableAdsAfterRW = false;
  Log::Info("Is is enable by : is_RVBreak_Timer");
}

// The order matters: while the break refuses, the repeat count is not touched, and the break
// credits it once at its end. With break 4, gap 2 and both counters at 0, calls one to four are
// refused and the fifth passes both checks.
void OstraRemoteConfigManager::TEst() {
  if (!is_RVBreak_LevelBlockAds() && is_Repeat_LevelCheck()) Log::Info("Reklam var");
}

void OstraRemoteConfigManager::CheckTimerFromRemote() const {
  Log::Info("ReturnTimerFromRemote :{}", ReturnTimerFromRemote());
}

/*
 * Turns what happens in a level into analytics calls: level results, design events written as
 * colon-separated text, currency flows and ad milestones. OnStart derives three kill counts from
 * the enemy total, and Checkpoint compares the player's kills with them, so the total must be
 * known before OnStart and Checkpoint must come after it. The first two checkpoints may also lead
 * to an interstitial, requested through the player's MoneyController. The ad counts are kept in
 * Preferences and so outlast the scene.
 */
#include "core/analytics/OstraAnalytics.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "loadout/weapons/UnlockButton.h"
#include "loadout/weapons/WeaponManager.h"
#include "meta/houses/HouseController.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

namespace {

// Must stay in ascending order, because OnStart looks the level up with a binary search.
constexpr std::array kLevelMilestones{5,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                      100, 130, 160, 190, 250, 300, 400, 500, 600, 700};
constexpr std::array kVideoMilestones{2, 5, 10, 20, 30, 40, 50, 60, 70};
constexpr std::array kInterstitialMilestones{1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
constexpr float kCheckpointAdDelay = 2;

void AttributeAndLog(std::string_view name) {
  AnalyticsService::Attribution(name);
  Log::Info("{}", name);
}

// Every milestone reached so far is sent again, not only a new one.
void CountAd(std::string_view key, std::span<const int> milestones, std::string_view prefix,
             void (*send)(std::string_view)) {
  const int count = ToInt(Preferences::GetInt(key) + 1.0);
  Preferences::SetInt(key, count);
  for (const int milestone : milestones) {
    // With the video milestones, a count of 1 sends nothing, and a count of 6 sends RV_watched_2
    // and RV_watched_5.
    if (milestone <= count) send(fmt::format("{}{}", prefix, milestone));
  }
}

}  // namespace

void OstraAnalytics::RuntimeLoaded() { AnalyticsService::GameplayStarted(); }

void OstraAnalytics::OnEnable() {
  UnlockButton::OnClickedReward.AddOnce(*this, &OstraAnalytics::SuggestedRewardedAd);
}

// The event belongs to the class and not to one button, so it can outlive this component and must
// not keep a listener to it.
void OstraAnalytics::OnDisable() { UnlockButton::OnClickedReward.Remove(*this); }

void OstraAnalytics::OnStart() {
  AnalyticsService::MainMenuLoaded();
  menuController->AudioUpdated.Add(*this, &OstraAnalytics::TrackAudio);
  const int enemies = enemyLevelManager->_TotalEnemies;
  // Rounded up, so that 10 enemies give 3, 5 and 8, and a single enemy gives 1 for all three.
  Checkpoint1 = CeilToInt(enemies * 0.25);
  Checkpoint2 = CeilToInt(enemies * 0.5);
  Checkpoint3 = CeilToInt(enemies * 0.75);
  // Nothing remembers that a level was reported, so starting level 5 again sends Level_achieved_5
  // again.
  if (std::ranges::binary_search(kLevelMilestones, LevelNumber())) {
    AttributeAndLog(fmt::format("Level_achieved_{}", LevelNumber()));
  }
}

int OstraAnalytics::LevelNumber() const { return saveLoadManager->_OutputSceneIndexNumber; }

void OstraAnalytics::LevelStarted() {
  if (!Remote().IgnorePickLevel) AnalyticsService::LevelStarted(LevelNumber());
}

void OstraAnalytics::LevelFailed() {
  if (!Remote().IgnorePickLevel) AnalyticsService::LevelFailed("GameFail", 100);
}

void OstraAnalytics::LevelCompleted() {
  if (!Remote().IgnorePickLevel) AnalyticsService::LevelCompleted();
}

void OstraAnalytics::LevelStats() {
  const PlayerController& player = *playerController;
  // A failure takes precedence over a success. With neither flag set, the status keeps its earlier
  // value, which is empty at first.
  if (player.FailLevel) {
    status = "Failed";
  } else if (player.Success) {
    status = "Successed";
  }
  // The event's fields are misses, enemy shots, head shots, level and status, as in
  // Level_stats:3:12:4:7:Failed. A house level has the house's name in place of the 7.
  const std::string level =
      enemyLevelManager->_IsHouseLevel ? GetInScene<HouseController>().HouseName : ToText(LevelNumber());
  TrackDesignEvent(fmt::format("Level_stats:{}:{}:{}:{}:{}", player._MissesShot, player._enemyShot,
                               player._headShootStat, level, status));
}

void OstraAnalytics::LevelGun() {
  // A single or double pistol is reported ahead of a rifle; with none of them, no event is sent.
  const bool pistol = playerController->_pistol || playerController->_doublePistol;
  if (!pistol && !playerController->_Rifle) return;
  const std::string& gun = pistol ? weaponManager->SelectedPistolIndex : weaponManager->SelectedRifleIndex;
  TrackDesignEvent(fmt::format("Guns started:{}:{}", gun, LevelNumber()));
}

void OstraAnalytics::Checkpoint() {
  const int kills = playerController->_killedStat;
  // Checkpoints of a small level can share a kill count, and a miss asks again with the same count.
  if (kills == _killsAtLastCheckpoint) return;
  // At most one checkpoint is reported in a call. In a level with one enemy the first kill reports
  // First, and the test above then stops Second and Third from following at the same count.
  if (kills == Checkpoint1 && !CheckPoint01) {
    ReportCheckpoint("First", CheckPoint01);
    StartRoutine(AskForCheckpointInterstitial("CheckPoint-First"));
  } else if (kills == Checkpoint2 && !CheckPoint02) {
    ReportCheckpoint("Second", CheckPoint02);
    StartRoutine(AskForCheckpointInterstitial("CheckPoint-Second"));
  } else if (kills == Checkpoint3 && !CheckPoint03) {
    ReportCheckpoint("Third", CheckPoint03);
  }
}

void OstraAnalytics::ReportCheckpoint(std::string_view ordinal, bool& reported) {
  TrackDesignEvent(fmt::format("Checkpoint:{}{}", ordinal, LevelNumber()));
  // This writes through to the caller's CheckPoint flag, so each checkpoint is reported once in
  // the life of the component.
  reported = true;
  _killsAtLastCheckpoint = playerController->_killedStat;
}

// The placement is taken by value because the routine outlives the call that started it, and a
// reference to the caller's temporary string would dangle after the wait.
Routine OstraAnalytics::AskForCheckpointInterstitial(std::string placement) {
  if (Remote().is_trigger != PlacementMode::kAlsoAtCheckpoints) co_return;
  co_await Seconds{kCheckpointAdDelay};
  // This is still only a request: ShowInterstitials applies its own pacing tests and may refuse
  // it.
  playerController->_moneyController->ShowInterstitials(placement);
}

void OstraAnalytics::TutorialStepStarted(std::string_view /*tutorialStep*/) {
  AnalyticsService::TutorialStepStarted(1);
}
void OstraAnalytics::TutorialStepFailed() { AnalyticsService::TutorialStepFailed(); }
void OstraAnalytics::TutorialStepCompleted() { AnalyticsService::TutorialStepCompleted(); }

void OstraAnalytics::TrackAudio(bool value) { TrackDesignEvent(value ? "Audio:UnMute" : "Audio:Mute"); }

// The design events of this class all pass through here, so a change here reaches every one of
// them.
void OstraAnalytics::TrackDesignEvent(std::string_view value) { AnalyticsService::DesignEvent(value); }

void OstraAnalytics::TrackUpgrade(std::string_view Upgrade_name, std::string_view Type_of_upgrade) {
  TrackDesignEvent(fmt::format("Upgrade:{}:{}:{}", Upgrade_name, Type_of_upgrade, LevelNumber()));
}

void OstraAnalytics::TrackResource(bool Success, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemName, int FlowReason) {
  AnalyticsService::Resource({.gained = Success,
                              .currency = std::string(currency),
                              .amount = amount,
                              .finalAmount = amount,
                              .itemType = std::string(itemType),
                              .itemId = std::string(itemName),
                              .reason = FlowReason});
}

void OstraAnalytics::SuggestedRewardedAd(std::string_view rewardedAdName) {
  AnalyticsService::RewardedAdSuggested(rewardedAdName);
}

void OstraAnalytics::PushNotification() { AnalyticsService::EnablePushNotifications(); }

void OstraAnalytics::OnRVCompleted() {
  // Video milestones are also written to the log, while the interstitial ones below are only sent.
  CountAd("NumRvsWatched", kVideoMilestones, "RV_watched_", AttributeAndLog);
}

void OstraAnalytics::OnISCompleted() {
  CountAd("NumIsWatched", kInterstitialMilestones, "IS_watched_", AnalyticsService::Attribution);
}

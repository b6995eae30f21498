#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/RemoteLists.h"
#include "core/remote/RemoteValues.h"
#include "platform/scene/Component.h"
#include "platform/services/Date.h"

class PlayerPreviewData;
class QuestData;
class SaveLoadManager;
class WeaponDataCenter;

// The values of `enable_evolutive_is_timer`: what keeps interstitials apart.
namespace PacingMode {
enum : int { kFixedTimer, kTimerByDay, kRequestCount, kManualTimer, kTimerByLevel, kRequestCountByDay };
}

// The values of `is_trigger`: where the level flow asks for interstitials. All but the last ask when the
// multiplier is declined.
namespace PlacementMode {
enum : int { kAfterWin, kAlsoAtCheckpoints, kAlsoAtLevelStart, kBeforeEndOfLevel };
}

// The process-wide holder of every remote setting: the single values (see RemoteValues), the lists and their
// look-ups. Since it outlives the scenes it also carries the level flow's runtime flags, the pacing of
// interstitials and the attribution milestones that depend on time.
class OstraRemoteConfigManager : public Component, public RemoteValues {
 public:
  static inline Ref<OstraRemoteConfigManager> Instance;

  // Look-ups. A level without a row takes the last row.

  float GetCoverTimeForLevel(int level) const;
  int GetKilledManPrize(int level) const;
  int GetStarPrize(int level) const;
  int GetHammerPrize(int level) const;
  // These three give -1 for an unknown name.
  int GetRequiredKeyForMeta(std::string_view obj) const;
  int GetTimerCoolDownHour(std::string_view obj) const;
  int GetTimerCoolDownMinute(std::string_view obj) const;
  // These give 0 for an unknown name or selector. Selectors count from 1.
  int GetTimerCoolDownValues(std::string_view BonusMoneyKey, int returnValues) const;
  int GetDailyQuestMoneyRewardWithName(std::string_view name) const;
  int GetDailyQuestStarRewardWithName(std::string_view name) const;
  int GetDailyQuestTaskNumberRewardWithName(std::string_view name) const;
  int GetLeagueReward(int League, int Reward) const;
  int MetaBattleRequiredReturn(std::string_view name) const;
  // "null" for an unknown league.
  std::string GetLeagueRewardFinalPrize(int League) const;
  // Empty for an unknown house code.
  std::vector<float> HouseBattleTimesReturn(std::string_view name) const;

  // Applying the settings.

  // Without a text each takes the local copy. A malformed text is logged and changes nothing.
  using ListText = std::optional<std::string>;
  void SetCoverTimeData(const ListText& text = {});
  void SetHatPriceData(const ListText& text = {});
  void SetWeaponPriceData(const ListText& text = {});
  void SetPrizeData(const ListText& text = {});
  void SetMetaKeyListData(const ListText& text = {});
  void SetTimersCoolDownData(const ListText& text = {});
  void SetLeagueRewardsListData(const ListText& text = {});
  void SetDailyQuestRewardsData(const ListText& text = {});
  void ParseUnderscoreLists();
  // Unless `is_before_eol_level` is 0, sets the placement mode from the level number.
  void IsTriggerOverrideFor_is_before_eol_level();
  void CheckForAiLocalization();
  void PickRandomNames() {}

  // Interstitial pacing, as the currency hub's gate consults it.

  void is_RVBreak_LevelForDisable() { is_RVBreak_LevelBlockAdsCache = 0; }
  void DisableIsAfterRewardedVideo();
  void DisableISForWhileRemoteConfig();
  // These two count the request. The first is true when it refuses it, the second when it lets it through.
  bool is_RVBreak_LevelBlockAds();
  bool is_Repeat_LevelCheck();
  bool ManuelIsTriggerBlocker() const;
  // The cool-down after an interstitial, in seconds.
  int ReturnTimerFromRemote() const;
  void AdsCanStartNow();
  void InterstitialIsReady();

  // Analytics.

  void DesignEvent(std::string_view value);
  void RetentionAnalyticCheck();
  void SeasonStartForUAAnalytic();
  void SeasonCountUpdate();

  // For debugging: these write to the log.

  void TEst();
  void TestCoverTime(int value) const;
  void CheckTimerFromRemote() const;

  // Remote values are never applied, and the first block on interstitials begins on the start step.
  bool DisableRemoteConfigForTestingInternal = false;
  // The current level scene's, handed over by its window manager.
  Ref<SaveLoadManager> saveLoadManager;

  std::vector<float> eol_multiplier_Numbers, hot_eol_multiplier_Converted;
  std::vector<int> league_score_Converted;  // a 0, then the listed floors
  std::vector<int> best_prize_chance_numbers_Converted, prize_multipliar_numbers_Converted;
  std::vector<int> TimeRaceReward_Converted, TimeRace_enemy_difficulty_Converted;
  std::vector<int> meta_house_unlock_level_Converted = {13, 33, 53, 73, 93, 103, 123, 143, 163, 183};
  std::vector<std::string> TimeRaceOpponentName = {"John", "Alex",  "Mike", "David", "Jack",
                                                   "Tom",  "Harry", "Bob",  "Peter", "Paul"};

  // The local copies of the JSON lists, as names under assets/.
  std::string daily_quests_rewardsJSON = "lists/quest-rewards.json";
  std::string league_rewardJSON = "lists/league-rewards.json";
  std::string WeaponsJSON = "lists/weapon-prices.json";
  std::string HatsJSON = "lists/hat-prices.json";
  std::string CoverTimeJSON = "lists/cover-times.json";
  std::string PrizeListJSON = "lists/prizes.json";
  std::string MetaKeyListJSON = "lists/house-keys.json";
  std::string TimersCoolDownListJSON = "lists/cooldowns.json";

  Ref<SceneObject> _aiLocalizationOstra, _DefaultLocalization;
  // The assets whose prices, limits and rewards the lists rewrite.
  std::vector<Ref<QuestData>> dailyQuestRewards;
  Ref<WeaponDataCenter> _weaponDataCenter;
  std::vector<Ref<PlayerPreviewData>> _hats;

  bool RemoteConfigActive = false;  // remote values have been applied

  bool DisableAds = false;         // the first block or a cool-down is running
  bool DisableAdsAfterRW = false;  // the block after a rewarded video is running
  int is_Repeat_LevelCache = 0;    // requests refused since the last interstitial
  static constexpr int kNoBreak = -1;
  int is_RVBreak_LevelBlockAdsCache = kNoBreak;  // requests refused since the last rewarded video

  float sessionDuration = 0;  // seconds of game time
  std::array<bool, 4> reachedDurations{};

  bool IgnorePickLevel = false;       // a picked horse or train level is being played
  bool SelectedPremiumLevel = false;  // this level was picked, and pays more
  bool BackToHousesPage = false;      // a house was entered from the houses page, and is left for it

  CoverTimeCollection coverTimeCollection;
  PrizeCollection prizeCollection;
  MetaKeysCollection metaKeysCollection;
  TimerCoolDownCollection timerCoolDownCollection;
  DailyQuestRewardsCollection dailyQuestRewardsCollection;
  LeagueRewardsListCollection leagueRewardsListCollection;
  HouseLists<float> houses;  // battle time limits, seconds
  HouseLists<int> housesBattleRequired;
  DateSpan timeSinceInstall{};  // at launch

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { SeasonCountUpdate(); }

  void ApplyRemoteValues();
  void ApplyRemoteLists();
  void ApplyLocalLists();
  void TellSaveManager() const;
  int LevelNumber() const;

  void StartFirstBlock();
  Routine BlockInterstitials(float realSeconds, void (OstraRemoteConfigManager::*release)());
  Routine BlockAfterVideo();
  bool PacedByRequests() const;
  int InstallDayBand() const;
  int BreakLength() const;
  int RepeatLength() const;
};

// The one instance. Throws when there is none.
inline OstraRemoteConfigManager& Remote() { return *OstraRemoteConfigManager::Instance; }

/*
 * Checks how remote settings reach the manager's fields, the look-up tables and the assets that
 * the lists name. A test starts the manager, hands the service a JSON answer and reads the values
 * through the same manager, which is updated in place. Whether the answer comes before or after
 * the manager's start step matters, and several tests fix that order on purpose. The last ones
 * move the clock or run time to check which analytics events are sent.
 */
#include "core/flow/SaveLoadManager.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "loadout/weapons/WeaponData.h"
#include "meta/quests/QuestData.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"
#include "tests/rules/RemoteTest.h"

using std::chrono::days;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using RemoteSettingsTest = RemoteTest;

TEST_F(RemoteSettingsTest, InitialValuesHoldUntilTheServiceAnswersAndDefaultsAfter) {
  const auto& remote = StartManager();
  const auto& saves = Make<SaveLoadManager>();
  // These are the values before an answer. They differ from the defaults below, so a reader that
  // runs too early sees a trigger level of 3 instead of 1000.
  EXPECT_EQ(remote.hot_eol_trigger_level, 3);
  EXPECT_TRUE(remote.Meta_unlock_with_key);
  EXPECT_THAT(remote.TimeRace_enemy_difficulty_Converted, IsEmpty());
  EXPECT_FALSE(saves.RemoteConfig);

  // The answer names two settings. The others do not keep their initial values but move to their
  // defaults.
  RemoteSettings::InitializeWith(R"({"B_TIMERACE_ENABLED": true, "S_PRIZE_MULTIPLIER_NUMBERS": "3_4"})");
  EXPECT_EQ(remote.hot_eol_trigger_level, 1000);
  EXPECT_FALSE(remote.Meta_unlock_with_key);
  EXPECT_THAT(remote.TimeRace_enemy_difficulty_Converted, ElementsAre(4, 5, 6, 7));
  EXPECT_THAT(remote.eol_multiplier_Numbers, ElementsAre(1.5f, 2, 3, 10));
  EXPECT_THAT(remote.league_score_Converted,
              ElementsAre(0, 1760, 4560, 7232, 10160, 12736, 16528, 20944, 26544));
  EXPECT_TRUE(remote.TimeRaceEnabled);
  EXPECT_THAT(remote.prize_multipliar_numbers_Converted, ElementsAre(3, 4));
  EXPECT_TRUE(saves.RemoteConfig);
}

TEST_F(RemoteSettingsTest, LookUpsFindTheirRowOrFallBack) {
  const auto& remote = StartManagerWith("{}");
  EXPECT_EQ(remote.GetCoverTimeForLevel(13), 2.8f);
  // Levels 13 and 14 lie on either side of a step in the table, from 2.8 down to 2.
  EXPECT_EQ(remote.GetCoverTimeForLevel(14), 2);
  EXPECT_EQ(remote.GetCoverTimeForLevel(250), 1.5f);
  EXPECT_EQ(remote.GetKilledManPrize(250), 10);
  EXPECT_EQ(remote.GetRequiredKeyForMeta("Rustler's Roost"), 5);
  // Misses are reported in different ways: -1 for an unknown name, 0 for a value index past the
  // end, and the text "null" for a league without a final prize.
  EXPECT_EQ(remote.GetRequiredKeyForMeta("Nowhere"), -1);
  EXPECT_EQ(remote.GetTimerCoolDownHour("NoStarInShopOfferTimer"), 4);
  EXPECT_EQ(remote.GetTimerCoolDownMinute("Nowhere"), -1);
  EXPECT_EQ(remote.GetTimerCoolDownValues("DailyBonusShopMoney", 2), 200);
  EXPECT_EQ(remote.GetTimerCoolDownValues("DailyBonusShopMoney", 4), 0);
  EXPECT_EQ(remote.GetLeagueReward(3, 2), 10);
  EXPECT_EQ(remote.GetLeagueRewardFinalPrize(2), "Pistol");
  EXPECT_EQ(remote.GetLeagueRewardFinalPrize(9), "null");
}

TEST_F(RemoteSettingsTest, LateHouseListsReplaceTheEarlyOnesAndACodesFirstEntryWins) {
  // The texts are flat lists split at underscores. In the first, house1 comes twice and its 2 wins
  // over the 9. In the second, house3 has one number where the other entries have five, so it
  // yields no times, yet house2 before it is still read.
  const auto& remote = StartManagerWith(R"({"S_META_BATTLE_REQUIRED": "house1_2_house1_9",
      "S_META_BATTLE_TIMER": "house2_1_2_3_4_5_house3_9_house2_6_6_6_6_6"})");
  EXPECT_EQ(remote.MetaBattleRequiredReturn("house1"), 2);
  // The answer does not list house2, and nothing from the earlier list shows through.
  EXPECT_EQ(remote.MetaBattleRequiredReturn("house2"), 0);
  EXPECT_THAT(remote.HouseBattleTimesReturn("house2"), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(remote.HouseBattleTimesReturn("house3"), IsEmpty());
}

TEST_F(RemoteSettingsTest, AMalformedValueIsLoggedWithItsKeyAndChangesNothing) {
  // Each value fails in its own way: a word or a number too large for an integer, a comma inside a
  // number, a house without times, an empty or broken list, or a number where a list belongs.
  const auto& remote = StartManagerWith(R"({"I_HOT_EOL_TRIGGER_LEVEL": "soon", "I_META_UNLOCK_LEVEL": 1e12,
      "S_EOL_MULTIPLIER": "2_1,5", "S_META_BATTLE_TIMER": "barn", "S_COVERTIMELIST": "{\"CoverTimeList\": []}",
      "S_PRIZELIST": "{broken", "S_METAKEYLIST": 7, "S_TIMERACE_REWARD": ""})");
  // A malformed value leaves the setting as it was, here the initial 3, whereas a missing key
  // would have set the default of 1000.
  EXPECT_EQ(remote.hot_eol_trigger_level, 3);
  EXPECT_EQ(remote.meta_unlock_level, 13);
  // The list is taken whole or not at all: the readable 2 at the front of "2_1,5" is not applied.
  EXPECT_THAT(remote.eol_multiplier_Numbers, ElementsAre(1.5f, 2, 3, 10));
  EXPECT_EQ(remote.HouseBattleTimesReturn("house1").size(), 5u);
  EXPECT_EQ(remote.GetCoverTimeForLevel(1), 2.8f);
  EXPECT_EQ(remote.GetStarPrize(1), 1);
  EXPECT_EQ(remote.GetRequiredKeyForMeta("Spur Station"), 9);
  EXPECT_THAT(remote.TimeRaceReward_Converted, ElementsAre(500, 150, 50));
  for (const char* key :
       {"I_HOT_EOL_TRIGGER_LEVEL", "I_META_UNLOCK_LEVEL", "S_EOL_MULTIPLIER", "S_META_BATTLE_TIMER",
        "S_COVERTIMELIST", "S_PRIZELIST", "S_METAKEYLIST", "S_TIMERACE_REWARD"}) {
    EXPECT_THAT(logLines, Contains(HasSubstr(key)));
  }
}

TEST_F(RemoteSettingsTest, ListsRewriteTheAssetsTheyName) {
  auto& rifle = CreateAsset<WeaponData>("Rifle");
  rifle.weaponName = "Rifle W1876 ";
  auto& hat = CreateAsset<PlayerPreviewData>("Hat");
  hat._code = 3;
  auto& quest = CreateAsset<QuestData>("KeyQuest-1");
  StartManager([&](OstraRemoteConfigManager& remote) {
    remote._weaponDataCenter = CreateAsset<WeaponDataCenter>("Weapons");
    remote._weaponDataCenter->weaponData = {rifle};
    remote._hats = {hat};
    remote.dailyQuestRewards = {quest};
  });
  // No answer has come yet, so these numbers come from the built-in lists, which the start of the
  // manager writes into the assets.
  EXPECT_EQ(std::pair(rifle._Price, rifle.MaxUpgradeLevel), std::pair(150, 140));
  EXPECT_EQ(std::tuple(quest.TaskNumber, quest.Reward1, quest.Reward2), std::tuple(2, 1000, 30));

  RemoteSettings::InitializeWith(
      R"({"S_HATSPRICELIST": {"Hats": [{"Code": 99}, {"Code": 3, "UnlockLevel": 8}]},
                                     "S_DAILY_QUESTS_REWARDS": {"DailyQuestRewardsList": [{"QuestName": "KeyQuest-2"}]}})");
  // Code 99 matches no asset and is passed over without stopping the row after it. The row for
  // code 3 gives no price, which reads as 0.
  EXPECT_EQ(std::pair(hat._price, hat.UnlockLevel), std::pair(0, 8));
  EXPECT_EQ(quest.Reward1, 0);
}

TEST_F(RemoteSettingsTest, AnAnswerBeforeTheStartStepKeepsItsValuesButLosesItsJsonLists) {
  RemoteSettings::InitializeWith(
      R"({"I_FIRST_HAT_LEVEL": 3, "S_PRIZELIST": {"PrizeList": [{"StarPrize": 7}]}})");
  auto& remote = Make<OstraRemoteConfigManager>();
  // No frame has run yet, so the early answer is still in force. The start step in the next frames
  // puts the built-in lists back, and the prize returns to 1, while the plain number 3 stays.
  EXPECT_EQ(remote.GetStarPrize(1), 7);
  // A Ref turns false once its object is gone, which a plain reference could not show.
  const Ref copy = Make<OstraRemoteConfigManager>();
  RunFrames();
  EXPECT_EQ(remote.GetStarPrize(1), 1);
  EXPECT_EQ(remote.first_hat_level, 3);
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Remote(), &remote);
}

TEST_F(RemoteSettingsTest, ALaterCopyLeavesTheAppliedListsAlone) {
  auto& rifle = CreateAsset<WeaponData>("Rifle");
  rifle.weaponName = "Riffle Gold";
  const auto pointAtRifle = [&](OstraRemoteConfigManager& remote) {
    remote._weaponDataCenter = CreateAsset<WeaponDataCenter>("Weapons");
    remote._weaponDataCenter->weaponData = {rifle};
  };
  auto& remote = StartManager(pointAtRifle);
  RemoteSettings::InitializeWith(R"({"S_WEAPONSPRICELIST": {"AllWeapons": [{"name": "Riffle Gold",
      "Price": 999, "MaxUpgradeLevel": 3}]}, "I_FIRST_HAT_LEVEL": 9})");
  // The copy points at the same rifle, so if it ran its own start step it could write the built-in
  // price over 999. The two frames give it time to do so.
  const Ref copy = Make<OstraRemoteConfigManager>(pointAtRifle);
  RunFrames(2);
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Remote(), &remote);
  EXPECT_EQ(std::pair(rifle._Price, rifle.MaxUpgradeLevel), std::pair(999, 3));
  EXPECT_EQ(remote.first_hat_level, 9);
}

TEST_F(RemoteSettingsTest, ThePlacementModeFollowsTheLevelUnlessThatIsSwitchedOff) {
  auto& remote = StartManagerWith(R"({"I_IS_TRIGGER": 2})");
  remote.saveLoadManager = Make<SaveLoadManager>();
  const auto modeAt = [&](int level, int threshold) {
    // The call overwrites the mode, so each case has to set it back to 2 first.
    remote.is_trigger = 2;
    remote.is_before_eol_level = threshold;
    remote.saveLoadManager->_OutputSceneIndexNumber = level;
    remote.IsTriggerOverrideFor_is_before_eol_level();
    return remote.is_trigger;
  };
  // The threshold level itself still counts as before: 100 gives mode 0 and 101 gives mode 3. A
  // threshold of 0 switches the rule off and leaves the 2 alone.
  EXPECT_EQ(modeAt(100, 100), 0);
  EXPECT_EQ(modeAt(101, 100), 3);
  EXPECT_EQ(modeAt(101, 0), 2);
}

TEST_F(RemoteSettingsTest, EachRetentionDayIsSentOnce) {
  // An install date that cannot be parsed is handled like a first launch: day 0 is recorded and no
  // retention event is sent.
  Preferences::SetString("InstallDate", "last spring");
  auto& remote = StartManager();
  EXPECT_TRUE(Preferences::Has("Day0Launch"));
  EXPECT_THAT(ServiceLog::Names("attribution"), IsEmpty());

  // Nine days pass in one jump, so a single check has to send all four days it has missed, and the
  // second check must add nothing.
  WallClock::Advance(days(9));
  remote.RetentionAnalyticCheck();
  remote.RetentionAnalyticCheck();
  EXPECT_THAT(ServiceLog::Names("attribution"),
              ElementsAre("Retention_D1", "Retention_D2", "Retention_D3", "Retention_D7"));
}

TEST_F(RemoteSettingsTest, MinutesOfPlayAreSentAsTheyPass) {
  StartManager();
  // Eleven minutes pass the marks at 5 and 10 with a minute to spare, so the result does not hang
  // on the exact frame of the second mark.
  RunSeconds(11 * 60);
  EXPECT_THAT(ServiceLog::Names("attribution"), ElementsAre("Session_time_5", "Session_time_10"));
}

}  // namespace

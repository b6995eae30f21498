// The daily quests and the seven-day login strip, played by touch on the home screen and across relaunches.
#include "content/Game.h"
#include "content/scenes/BuildOrder.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyReward.h"
#include "meta/quests/QuestData.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/storage/AssetFiles.h"
#include "tests/game/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kLevel = 16;  // the quests open at 15

std::string Key(const char* prefix, int number) { return prefix + std::to_string(number); }

class QuestsTest : public GameTest {
 protected:
  // LevelQuest-10, HeadShotQuest-50, KillEnemies-50 and KillWithExplosionQuest-10 of the shipped table.
  static void SaveSet(std::vector<int> progress) {
    Preferences::SetString("DailyQuestTimerCheck", (WallClock::Now() + 10h).PackedUtc());
    const int positions[] = {0, 4, 8, 12};
    for (int slot = 0; slot < 4; ++slot) {
      Preferences::SetInt(Key("QuestIndex", slot), positions[slot]);
      Preferences::SetInt(Key("QuestTasks", slot), progress[slot]);
    }
  }

  void OpenQuests() {
    Tap("Quests");
    hands.Wait(1);  // the rows come one by one
  }

  // The first claimable quest, in its reward window's doubled panel.
  void ClaimDoubled(VideoEnding ending) {
    Tap("Claim");
    Snapshot("quest-reward");
    AdService::Get().ScriptEnding(ending);
    Tap("QuestRewardWindow/ClaimDouble");
    hands.Wait(AdService::kAdSeconds + 1);
  }

  static DailyQuestManager& Manager() { return GetInScene<DailyQuestManager>(); }
};

TEST_F(QuestsTest, AFinishedQuestPaysDoubleForAVideoAndIsThenReplacedForAnother) {
  SaveAtLevel(kLevel);
  SaveSet({12, 3, 60, 0});
  Launch();
  const int money = Preferences::GetInt(SaveKeys::kMoney), stars = Preferences::GetInt(SaveKeys::kStars);
  RunSeconds(1.5f);
  EXPECT_TRUE(Sight::Shown("Quests/alert")) << "two rewards wait";
  Snapshot("home-quests");
  OpenQuests();
  Snapshot("quests");
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"10/10", "3/50", "50/50", "0/10"}));
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());

  // A video that fails to show leaves the quest to be claimed.
  ClaimDoubled(VideoEnding::Failed);
  EXPECT_FALSE(Sight::Pressable("QuestRewardWindow/Claim"));
  EXPECT_FALSE(DailyQuestManager::IsClaimed(0));
  Tap("QuestRewardWindow/Close");

  ClaimDoubled(VideoEnding::Paid);
  EXPECT_FALSE(Sight::Shown("QuestRewardWindow"));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney) - money, 2 * 750);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars) - stars, 2 * 20);

  // The other finished quest, without the video; its window closed while the icons still fly.
  Tap("Claim");
  ASSERT_TRUE(hands.Tap("QuestRewardWindow/Normal/Claim"));
  RunFrames(2);
  Tap("QuestRewardWindow/Close");
  EXPECT_FALSE(Sight::Shown("QuestRewardWindow"));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney) - money, 2 * 750 + 1500);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars) - stars, 2 * 20 + 40);
  EXPECT_FALSE(Sight::Pressable("Claim"));
  EXPECT_FALSE(Sight::Shown("Quests/alert"));
  Snapshot("quests-claimed");

  // The first claimed quest makes way; the others move up with their progress and claims.
  AdService::Get().ScriptEnding(VideoEnding::ClosedEarly);
  Tap("NewQuest");
  hands.Wait(3);
  Snapshot("quests-replaced");
  EXPECT_EQ(Manager().QuestIndex[0], 4);
  EXPECT_EQ(Manager().QuestIndex[1], 8);
  EXPECT_EQ(Manager().QuestIndex[2], 12);
  EXPECT_EQ(Preferences::GetInt("QuestTasks1"), 60);
  EXPECT_TRUE(DailyQuestManager::IsClaimed(1));
  for (const int slot : {0, 2, 3}) EXPECT_FALSE(DailyQuestManager::IsClaimed(slot)) << slot;
  EXPECT_EQ(Preferences::GetInt("QuestTasks3"), 0);
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"3/50", "50/50", "0/10"}));

  const std::vector<int> positions = Manager().QuestIndex;
  Launch();
  EXPECT_EQ(Manager().QuestIndex, positions);
  RunSeconds(1.5f);
  EXPECT_TRUE(Sight::Shown("Quests/alert")) << "the new quest is yet to be seen";
  OpenQuests();
  EXPECT_TRUE(Sight::Pressable("NewQuest")) << "the claim is still there";
}

TEST_F(QuestsTest, ASetLastsItsDayAcrossRelaunchesAndRunsOutEvenWithItsWindowOpen) {
  SaveAtLevel(kLevel);
  Launch();
  ASSERT_EQ(Manager().QuestTasks.size(), 4u);
  // Each of the quests has found its row of the remote list by name.
  ASSERT_EQ(Manager().QuestDatas.size(), 32u);
  for (const Ref<QuestData>& quest : Manager().QuestDatas) {
    EXPECT_TRUE(quest->TaskNumber > 0 && quest->Reward1 > 0 && quest->Reward2 > 0) << quest->name;
  }
  RunSeconds(1.5f);
  EXPECT_TRUE(Sight::Shown("Quests/alert")) << "a new set";
  OpenQuests();
  EXPECT_THAT(Sight::Texts(), Contains(StartsWith("23:59:5")));
  Tap("QuestWindow/Close");
  EXPECT_FALSE(Sight::Shown("Quests/alert")) << "the set has been seen";

  const std::vector<int> positions = Manager().QuestIndex;
  Preferences::SetInt("QuestTasks0", 2);
  WallClock::Advance(23h);
  Launch();
  RunSeconds(1.5f);
  EXPECT_EQ(Manager().QuestIndex, positions);
  EXPECT_EQ(Manager().QuestTasks[0].TaskNumber, 2);
  EXPECT_FALSE(Sight::Shown("Quests/alert"));
  OpenQuests();
  EXPECT_THAT(Sight::Texts(), Contains(StartsWith("00:59:5")));

  WallClock::Advance(1h);
  hands.Wait(1.5f);
  Snapshot("quests-renewed");
  EXPECT_THAT(Sight::Texts(), Contains(StartsWith("23:59:5")));
  EXPECT_EQ(Manager().QuestTasks[0].TaskNumber, 0);
  EXPECT_FALSE(Preferences::Has("QuestTasks0"));
  EXPECT_EQ(
      std::ranges::count_if(Sight::Texts(), [](const std::string& text) { return text.starts_with("0/"); }),
      4)
      << "the rows were built again";
  Tap("QuestWindow/Close");

  WallClock::Advance(25h);
  Launch();
  RunSeconds(1.5f);
  EXPECT_TRUE(Sight::Shown("Quests/alert")) << "the set ran out while the game was closed";
}

// Each launch moves the clock on from the last; the day advances from the launch before.
TEST_F(QuestsTest, TheLoginStripMovesOnADayOnlyBetweenOneAndTwoDaysLater) {
  SaveAtLevel(kLevel);
  const struct {
    DateSpan later;
    int day;
    bool claims;  // the due day, by touch
  } launches[] = {
      {0h, 1, true},                   // the first launch
      {23h, 1, false}, {7h, 2, true},  // 30 h after the advance
      {50h, 1, false},                 // every claim cleared
      {25h, 2, true},  {25h, 3, true}, {25h, 4, true},  {25h, 5, true},
      {25h, 6, true},  {25h, 7, true}, {25h, 1, false},  // after the seventh day
  };
  int money = 0, stars = 0;
  for (const auto& [later, day, claims] : launches) {
    SCOPED_TRACE(day);
    WallClock::Advance(later);
    Launch();
    const auto& strip = GetInScene<DailyReward>();
    EXPECT_EQ(strip.dayCount, day);
    EXPECT_THAT(Preferences::GetString("NextDay"), StartsWith("-")) << "a date of the local clock";
    if (day == 1 && later != 23h) {
      for (int each = 1; each <= 7; ++each) EXPECT_FALSE(DailyReward::IsClaimed(each)) << each;
    }
    RunSeconds(0.5f);
    EXPECT_EQ(Sight::Shown("Login/alert") != nullptr, !DailyReward::IsClaimed(day));
    if (!claims) continue;

    money = Preferences::GetInt(SaveKeys::kMoney);
    stars = Preferences::GetInt(SaveKeys::kStars);
    Tap("Login");
    if (day == 7) Snapshot("login-strip");
    Tap(Key("LoginWindow/Day", day));
    EXPECT_TRUE(DailyReward::IsClaimed(day));
    EXPECT_FALSE(Sight::Pressable(Key("LoginWindow/Day", day)));
    for (int other = 1; other <= 7; ++other) EXPECT_FALSE(Sight::Pressable(Key("LoginWindow/Day", other)));
    Tap("LoginWindow/Close");
    EXPECT_FALSE(Sight::Shown("Login/alert"));
    const int gained =
        Preferences::GetInt(SaveKeys::kMoney) - money + Preferences::GetInt(SaveKeys::kStars) - stars;
    EXPECT_EQ(gained, (std::array{100, 5, 250, 10, 500, 20, 1500}[day - 1]));
  }
}

// The shipped settings open the houses by level: no house card takes keys and no boss gives one.
TEST_F(QuestsTest, WithHousesOpeningByLevelNoQuestAsksForKeys) {
  const auto asksForKeys = [] {
    return std::ranges::any_of(Manager().QuestTasks, [](const QuestTasks& task) {
      return task.TaskName == "KeyQuest" || task.TaskName == "UnlockBaseHouseQuest ";
    });
  };
  SaveAtLevel(kLevel);
  SaveSet({1, 0, 60, 0});
  Preferences::SetInt("QuestIndex1", 24);  // UnlockBaseHouseQuest-1, from a launch in the key mode
  Launch();
  ASSERT_FALSE(Remote().Meta_unlock_with_key);
  EXPECT_FALSE(asksForKeys());
  EXPECT_EQ(Manager().QuestIndex[0], 0);
  EXPECT_EQ(Manager().QuestIndex[1], 8) << "the others move up";
  EXPECT_EQ(Manager().QuestTasks[1].TaskNumber, 60);
  OpenQuests();
  EXPECT_THAT(Sight::Texts(), Not(Contains(HasSubstr("keys"))));
  Tap("QuestWindow/Close");

  for (int day = 0; day < 30; ++day) {
    WallClock::Advance(24h);
    RunFrames(2);
    EXPECT_FALSE(asksForKeys()) << day;
  }
}

// The game starts in the key mode. When the settings come only after the title has given up waiting for them,
// the level opens with the set checked in that mode; the quest window checks it again as it opens.
TEST_F(QuestsTest, AKeyQuestKeptUntilTheSettingsCameIsReplacedWhenTheWindowOpens) {
  SaveAtLevel(kLevel);
  SaveSet({1, 0, 60, 0});
  Preferences::SetInt("QuestIndex1", 26);  // KeyQuest-1
  const auto store = Preferences::Store();
  const Date now = WallClock::Now();
  Relaunch();
  WallClock::Set(now);
  LaunchGame(store);
  ASSERT_TRUE(RunUntil([] { return Service<Scenes>().ActiveIndex() >= kFirstLevelScene; }, 8));
  RunFrames(2);
  ASSERT_TRUE(Remote().Meta_unlock_with_key);
  ASSERT_EQ(Manager().QuestTasks[1].TaskName, "KeyQuest") << "kept while the houses take keys";

  RemoteSettings::InitializeWith(ReadAsset("remote-settings.json"));
  RunFrames(2);
  ASSERT_FALSE(Remote().Meta_unlock_with_key);
  OpenQuests();
  Snapshot("quests-after-late-settings");
  EXPECT_THAT(Sight::Texts(), Not(Contains(HasSubstr("keys"))));
  EXPECT_EQ(Manager().QuestIndex[0], 0);
  EXPECT_EQ(Manager().QuestIndex[1], 8) << "the others move up";
  EXPECT_EQ(Manager().QuestTasks[1].TaskNumber, 60);
  EXPECT_NE(Manager().QuestTasks[3].TaskName, "KeyQuest");
  EXPECT_THAT(Sight::Texts(), Contains("50/50")) << "the window shows the set as it now is";
}

TEST_F(QuestsTest, TheBotClaimsTheDayAndTheQuestsThatWaitBeforeHeRidesOut) {
  SaveAtLevel(kLevel);
  SaveSet({12, 3, 60, 0});
  Launch();
  ServiceLog::Clear();
  ASSERT_TRUE(bot.PlayUntil([&] { return bot.Wins() == 1; }));
  EXPECT_TRUE(DailyReward::IsClaimed(1));
  EXPECT_EQ(std::ranges::count(ServiceLog::Names("resource"), "DailyQuestMoney"), 2);
}

}  // namespace

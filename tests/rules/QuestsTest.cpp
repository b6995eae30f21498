// The daily quests' set: how it is drawn, counted, saved and replaced, over relaunches of a headless runtime.
#include <set>

#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/QuestData.h"
#include "platform/math/Numbers.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"
#include "tests/rules/RemoteTest.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

// Keeps what must outlive a runtime: the kinds and the house mode stay in the fixture, while the
// quest assets and the manager are made anew on each relaunch. A manager reference from before a
// relaunch must not be used after it, so the tests copy the positions they want to compare.
class QuestSetTest : public RemoteTest {
 protected:
  // Two quests of each kind, the kinds in this order.
  void MakeQuests(std::vector<std::string> kinds) {
    // The old entries refer to assets of the runtime that a relaunch has ended.
    quests.clear();
    for (const std::string& kind : kinds) {
      // A quest's position in the list follows from this order: kind k takes 2k with target 2 and
      // 2k + 1 with target 5. Position 7 is thus the fourth kind with target 5.
      for (int target : {2, 5}) {
        auto& quest = CreateAsset<QuestData>(kind + "-" + std::to_string(target));
        quest.QuestName = kind;
        quest.TaskNumber = target;
        quests.emplace_back(quest);
      }
    }
  }

  DailyQuestManager& Start(int slots = 3) {
    // The remote settings must be in place before the quest manager starts, because the house mode
    // decides which kinds may be drawn.
    StartManager([this](OstraRemoteConfigManager& remote) { remote.Meta_unlock_with_key = housesByKeys; });
    auto& manager = Make<DailyQuestManager>([&](DailyQuestManager& it) {
      it.QuestDatas = quests;
      it.MaxQuestCount = slots;
      it.hours = 24;
    });
    RunFrames();
    return manager;
  }

  // Ends the runtime and starts another over the same save, the clock moved on by `later`.
  DailyQuestManager& Relaunch(DateSpan later, int slots = 3) {
    // The store and the time are taken before the runtime ends and put back before Start, so that
    // the new manager finds the old save and the moved clock when it loads.
    const auto store = Preferences::Store();
    const Date now = WallClock::Now();
    RuntimeTest::Relaunch();
    Preferences::UseStore(store);
    WallClock::Set(now + later);
    MakeQuests(kinds);
    return Start(slots);
  }

  static std::vector<std::string> Kinds(const DailyQuestManager& manager) {
    std::vector<std::string> slots;
    for (const auto& task : manager.QuestTasks) slots.push_back(task.TaskName);
    return slots;
  }

  static std::vector<int> Progress(const DailyQuestManager& manager) {
    std::vector<int> progress;
    for (const auto& task : manager.QuestTasks) progress.push_back(task.TaskNumber);
    return progress;
  }

  // The space at the end of the house kind is part of its name, and quests are counted by the
  // exact name.
  std::vector<std::string> kinds{"LevelQuest", "BossQuest", "KeyQuest", "UnlockBaseHouseQuest ",
                                 "KillEnemies"};
  std::vector<Ref<QuestData>> quests;
  bool housesByKeys = true;
};

TEST_F(QuestSetTest, ASetOfDistinctKindsKeepsItsProgressUntilItsTimeIsUp) {
  MakeQuests(kinds);
  auto& first = Start();
  const std::vector<int> positions = first.QuestIndex;
  const std::vector<std::string> drawn = Kinds(first);
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
  // Seven steps go past either target, 2 or 5, whichever quest of the kind was drawn.
  for (int i = 0; i < 7; ++i) first.IncreaseQuest(drawn[0]);
  first.IncreaseQuest(drawn[2]);
  EXPECT_EQ(Progress(first), (std::vector{7, 0, 1})) << "progress counts past the target";

  auto& later = Relaunch(23h);
  EXPECT_EQ(later.QuestIndex, positions);
  EXPECT_EQ(Progress(later), (std::vector{7, 0, 1}));

  // A claim is planted so that the expiry has something to clear besides the progress.
  Preferences::SetInt("QuestCompleted0", 1);
  // Together with the 23 hours before, this is one second more than the 24 hours a set lasts.
  auto& expired = Relaunch(1h + 1s);
  EXPECT_EQ(Progress(expired), (std::vector{0, 0, 0}));
  EXPECT_FALSE(Preferences::Has("QuestTasks0"));
  EXPECT_FALSE(DailyQuestManager::IsClaimed(0));
  EXPECT_EQ(Preferences::GetInt("DailyRewardNotification"), 0);
  EXPECT_GT(Date::FromPacked(Preferences::GetString("DailyQuestTimerCheck")), WallClock::Now() + 23h);
}

TEST_F(QuestSetTest, ASetThatRunsOutWhileTheGameRunsIsDrawnAgainThatFrame) {
  MakeQuests(kinds);
  auto& manager = Start();
  // This saves progress for slot 1, so the missing key further down proves that the old entry was
  // removed.
  manager.IncreaseQuest(Kinds(manager)[1]);
  // The manager stays alive here, so the expiry has to be noticed by its frame update and not by a
  // load.
  WallClock::Advance(24h);
  RunFrames();
  EXPECT_EQ(Progress(manager), (std::vector{0, 0, 0}));
  EXPECT_FALSE(Preferences::Has("QuestTasks1"));
  EXPECT_TRUE(manager.DailyQuestActive);
}

TEST_F(QuestSetTest, OnlyTheExactKindCounts) {
  // Three kinds for three slots make sure the house quest is drawn, though its slot can vary and
  // has to be looked up.
  kinds = {"UnlockBaseHouseQuest ", "LevelQuest", "BossQuest"};
  MakeQuests(kinds);
  auto& manager = Start();
  const std::vector<std::string> drawn = Kinds(manager);
  const auto house = std::ranges::find(drawn, "UnlockBaseHouseQuest ") - drawn.begin();
  for (const char* near : {"UnlockBaseHouseQuest", "unlockbasehousequest ", "Nothing"})
    manager.IncreaseQuest(near);
  EXPECT_EQ(Progress(manager), (std::vector{0, 0, 0}));
  manager.IncreaseQuest("UnlockBaseHouseQuest ");
  EXPECT_EQ(Progress(manager)[house], 1);
}

TEST_F(QuestSetTest, FewerKindsThanSlotsMakeAShorterSetThatReloadsAsItWas) {
  kinds = {"LevelQuest", "BossQuest"};
  MakeQuests(kinds);
  // A kind is not drawn twice, so four slots get two quests. The relaunch has to ask for four
  // slots as well, or it would fall back to the default of three.
  auto& manager = Start(4);
  EXPECT_EQ(CountOf(manager.QuestTasks), 2);
  manager.IncreaseQuest(Kinds(manager)[1]);
  const std::vector<int> positions = manager.QuestIndex;

  auto& later = Relaunch(1h, 4);
  EXPECT_EQ(later.QuestIndex, positions);
  EXPECT_EQ(Progress(later), (std::vector{0, 1}));
}

// A save that the quests of this build cannot read gives a new set, never a crash or a made-up quest.
TEST_F(QuestSetTest, ADamagedSaveDrawsANewSet) {
  // Five kinds with two quests each give positions 0 to 9, so 10 is the first one past the end.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"a date that does not parse", [] { Preferences::SetString("DailyQuestTimerCheck", "soon"); }},
      {"a position past the list", [] { Preferences::SetInt("QuestIndex2", 10); }},
      {"a negative position", [] { Preferences::SetInt("QuestIndex0", -1); }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    auto& manager = Relaunch(0s);
    // Saved progress in slot 0 shows afterwards whether the damaged set was dropped or partly
    // kept.
    manager.IncreaseQuest(Kinds(manager)[0]);
    apply();

    // One hour is well within the 24, so a new set here cannot come from expiry.
    auto& later = Relaunch(1h);
    EXPECT_EQ(CountOf(later.QuestTasks), 3);
    for (const int position : later.QuestIndex) EXPECT_TRUE(position >= 0 && position < CountOf(quests));
    EXPECT_EQ(Progress(later), (std::vector{0, 0, 0}));
    EXPECT_FALSE(Preferences::Has("QuestTasks0"));
    // With no saved date, the next case begins with a freshly drawn set.
    Preferences::Delete("DailyQuestTimerCheck");
  }
}

// Slots 0 and 2 claimed, slot 0 replaced: the claim of slot 2 follows it to slot 1.
TEST_F(QuestSetTest, AReplacedSlotLetsTheOthersMoveUpWithTheirClaims) {
  MakeQuests(kinds);
  auto& manager = Start();
  const std::vector<std::string> drawn = Kinds(manager);
  // Five steps complete the quest for either target, as a claimed quest would be.
  for (int i = 0; i < 5; ++i) manager.IncreaseQuest(drawn[2]);
  manager.IncreaseQuest(drawn[1]);
  Preferences::SetInt("QuestCompleted0", 1);
  Preferences::SetInt("QuestCompleted2", 1);

  manager.RemoveOneTaskAndCreateNewOne(0);
  // The checks below index three slots, so a shorter set has to stop the test here.
  ASSERT_EQ(CountOf(manager.QuestTasks), 3);
  EXPECT_EQ(Kinds(manager)[0], drawn[1]);
  EXPECT_EQ(Kinds(manager)[1], drawn[2]);
  EXPECT_EQ(Progress(manager), (std::vector{1, 5, 0}));
  EXPECT_FALSE(DailyQuestManager::IsClaimed(0));
  EXPECT_TRUE(DailyQuestManager::IsClaimed(1));
  EXPECT_FALSE(DailyQuestManager::IsClaimed(2)) << "a new quest, even of the kind it replaced, is unclaimed";
  // The new quest may repeat the kind that was removed, but not one of the two that stayed.
  EXPECT_NE(Kinds(manager)[2], drawn[1]);
  EXPECT_NE(Kinds(manager)[2], drawn[2]);

  const std::vector<int> positions = manager.QuestIndex;  // the relaunch ends the manager
  auto& later = Relaunch(1h);
  EXPECT_EQ(later.QuestIndex, positions);
  EXPECT_EQ(Progress(later), (std::vector{1, 5, 0}));
}

// With the houses opening by level, no house is ever opened by its keys and no boss gives a key.
TEST_F(QuestSetTest, QuestsThatTheSettingsRuleOutAreNeitherDrawnNorKept) {
  const std::vector<std::string> ruledOut{"KeyQuest", "UnlockBaseHouseQuest "};
  housesByKeys = false;
  MakeQuests(kinds);
  Start();
  // A draw is random, so one set could pass by luck. Each relaunch a full day later expires the
  // set and draws another.
  for (int day = 0; day < 20; ++day) {
    const auto& manager = Relaunch(24h);
    for (const std::string& kind : Kinds(manager)) EXPECT_THAT(ruledOut, Not(Contains(kind))) << day;
  }

  // Saved under the key mode: a house quest under way, a key quest done and a claimed level quest.
  Preferences::SetString("DailyQuestTimerCheck", (WallClock::Now() + 10h).PackedUtc());
  // Position 7 is a house quest at 1 of 5, ruled out and unfinished, so it goes. Position 4 is a
  // key quest at 2 of 2, which stays because it is done. Position 0 is a level quest past its
  // target of 2, already claimed. The two that stay move up, and slot 2 gets a new quest.
  const int positions[] = {7, 4, 0}, progress[] = {1, 2, 3};
  for (int slot = 0; slot < 3; ++slot) {
    Preferences::SetInt("QuestIndex" + ToText(slot), positions[slot]);
    Preferences::SetInt("QuestTasks" + ToText(slot), progress[slot]);
  }
  Preferences::SetInt("QuestCompleted2", 1);
  Preferences::SetInt("DailyRewardNotification", 1);
  auto& manager = Relaunch(1h);
  const std::vector<std::string> drawn = Kinds(manager);
  ASSERT_EQ(CountOf(drawn), 3);
  EXPECT_EQ(drawn[0], "KeyQuest") << "a finished quest is still paid";
  EXPECT_EQ(drawn[1], "LevelQuest");
  // The level quest is already in the set and two kinds are ruled out, which leaves these two.
  EXPECT_THAT((std::vector<std::string>{"BossQuest", "KillEnemies"}), Contains(drawn[2]));
  EXPECT_EQ(Progress(manager), (std::vector{2, 3, 0}));
  EXPECT_FALSE(DailyQuestManager::IsClaimed(0));
  EXPECT_TRUE(DailyQuestManager::IsClaimed(1)) << "the claim follows its quest";
  EXPECT_FALSE(DailyQuestManager::IsClaimed(2));
  EXPECT_EQ(Preferences::GetInt("DailyRewardNotification"), 0) << "the new quest is yet to be seen";

  const std::vector<int> replaced = manager.QuestIndex;
  // The repaired set must have been saved, and loading it again must not replace the finished key
  // quest.
  EXPECT_EQ(Relaunch(1h).QuestIndex, replaced);
}

TEST_F(QuestSetTest, TheCountdownDropsWholeDays) {
  // 30 hours less a second is 29:59:59, shown as 05:59:59 once the whole day is dropped. Exactly
  // one day therefore reads as zero.
  const std::pair<DateSpan, const char*> cases[] = {
      {30h - 1s, "05:59:59"}, {24h, "00:00:00"}, {59min + 1s, "00:59:01"}, {23h + 59min + 59s, "23:59:59"}};
  for (const auto& [left, text] : cases) EXPECT_EQ(DailyQuestManager::FormatTimeLeft(left), text);
}

}  // namespace

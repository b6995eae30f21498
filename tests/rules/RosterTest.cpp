/*
 * Plays battles without scenery to check how deaths, groups of enemies, reinforcements and a
 * boss's health thresholds lead to events. The fixture puts enemies on posts, then makes a spawner
 * if the test needs one, and then a roster that takes its level from a sleeping save manager.
 * Tests kill enemies through EnemyDead and compare the journal, to which Record adds a name
 * whenever an event is raised, with the order they expect.
 */
#include "battle/enemy/EnemyController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/HealthBarCheckEvent.h"
#include "battle/roster/WaveSpawner.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/health/KRV_Health.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The enemies have no bodies: the roster needs none.
class RosterTest : public RuntimeTest {
 protected:
  RosterTest() { CreateObject("Player").tag = "Player"; }

  void BuildEnemy(SceneObject& post, Ref<State> start) {
    SceneObject& object = post.AddChild("Enemy");
    object.tag = "Enemy";
    object.Add<EnemyController>()._health = object.Add<KRV_Health>();
    object.Add<PathAgent>();
    auto& brain = object.Add<StateController>();
    brain.currentstate = start;
    // The cover hangs on the post beside the enemy, not on the enemy, so it stays where it is when
    // the enemy moves.
    brain.CoverPoint = post.AddChild("Cover");
  }

  // Call this before MakeRoster: nothing hands the enemies over, so the roster has to find them in
  // the scene.
  void Place(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& post = BuildObject("Post", nullptr, [this](SceneObject& it) { BuildEnemy(it, idle); });
      placed.push_back(post.FindInChildren<EnemyController>());
    }
  }

  // Two go points and a left cover; templates A and B; three entrances.
  WaveSpawner& MakeSpawner(int limit) {
    return Make<WaveSpawner>([&](WaveSpawner& spawner) {
      const auto point = [&](float x) -> SceneObject& {
        return spawner.Object().AddChild("Point", {x, 0, 0});
      };
      spawner.EnemySpawnLimit = limit;
      // Template B starts in this same state, and that is what gets its enemies a left cover
      // instead of a go point.
      spawner.LeftCoverState = leftCover;
      spawner.Enemy = {CreateTemplate("A", [this](SceneObject& it) { BuildEnemy(it, idle); }),
                       CreateTemplate("B", [this](SceneObject& it) { BuildEnemy(it, leftCover); })};
      // Every point has an x of its own, so the numbers in Living tell which one was used: 0 to 2
      // are entrances, 10 and 11 go points, and 20 is the left cover.
      spawner.SpawnPoints = {point(0), point(1), point(2)};
      spawner.GoPoint = {point(10), point(11)};
      spawner.LeftCoverPoints = {point(20)};
    });
  }

  EnemyLevelManager& MakeRoster(int level = 1) {
    SceneObject& asleep = CreateObject("Saves");
    // On an inactive object the save manager only carries the level number; it does not wake and
    // load one of its own. The number has to be set before the roster is made, because the
    // roster's chapter is checked right after that.
    asleep.SetActive(false);
    auto& saves = asleep.Add<SaveLoadManager>();
    saves._OutputSceneIndexNumber = level;
    return Make<EnemyLevelManager>([&](EnemyLevelManager& roster) { roster.saveLoadManager = saves; });
  }

  // "template entrance cover" of each living enemy.
  static std::vector<std::string> Living(const EnemyLevelManager& roster) {
    std::vector<std::string> living;
    for (const Ref<EnemyController>& enemy : roster._allEnemyList) {
      SceneObject& object = enemy->Object();
      // The root carries the template's name, as the enemy itself is a child called "Enemy" in
      // both templates.
      living.push_back(fmt::format("{} {} {}", object.Root().name, object.Position().x,
                                   object.Get<StateController>().CoverPoint->Position().x));
    }
    return living;
  }

  Ref<State> idle = CreateAsset<State>("Idle");
  Ref<State> leftCover = CreateAsset<State>("LeftCover");
  std::vector<EnemyController*> placed;
};

TEST_F(RosterTest, EnemiesGrowStrongerWithEachChapterOfTwelveLevels) {
  Place(1);
  // The chapter is (level - 1) / 12 + 1 and the level within it (level - 1) % 12 + 1: level 24
  // gives 23 / 12 + 1 = 2 and 23 % 12 + 1 = 12, while level 25 opens chapter 3.
  for (const auto& [level, chapter, within] :
       {std::array{1, 1, 1}, {12, 1, 12}, {13, 2, 1}, {24, 2, 12}, {25, 3, 1}}) {
    const EnemyLevelManager& roster = MakeRoster(level);
    EXPECT_EQ(roster.CurrentLevelOfEnemy, chapter);
    EXPECT_EQ(roster.FindMissionLevelNumber(), within);
    // The same enemy meets a new roster in each round, so its strength must be set from the base
    // of 30 and 10. Multiplying what it already has would give too much from the third level on.
    EXPECT_EQ(placed[0]->_health->HealthAi(), 30 * chapter);
    EXPECT_EQ(placed[0]->_damage, 10 * chapter);
  }
}

TEST_F(RosterTest, AGroupsEventWaitsForTheGroupsBeforeIt) {
  Place(4);
  EnemyLevelManager& roster = MakeRoster();
  // The first group has no members, and its event is expected not to be raised at all. It must not
  // hold up the groups after it either. The fourth enemy belongs to no group.
  roster._enemyGroupChecks = {{}, {{placed[0], placed[1]}}, {{placed[2]}}};
  roster._enemyKillEvents = {{2}};
  Record(roster._enemyGroupChecks[0].AllGroupDead, "empty from the start");
  Record(roster._enemyGroupChecks[1].AllGroupDead, "A");
  Record(roster._enemyGroupChecks[2].AllGroupDead, "B");
  Record(roster._enemyKillEvents[0].KilledEnemyEarly, "second kill");
  Record(roster._enemyKillEvents[0].KilledEnemy, "a second later");

  // The only member of group B dies first, yet B has to stay silent until A is through. This death
  // and the next make the two kills that the kill event counts.
  placed[2]->EnemyDead();
  placed[0]->EnemyDead();
  RunSeconds(2);
  placed[1]->EnemyDead();
  // Group A is complete by now, but its event does not come at the moment of the last death: 0.9
  // seconds later the journal is still unchanged.
  RunSeconds(0.9f);
  EXPECT_THAT(journal, ElementsAre("second kill", "a second later"));
  RunSeconds(0.2f);
  placed[3]->EnemyDead();
  RunSeconds(2);
  EXPECT_THAT(journal, ElementsAre("second kill", "a second later", "A", "B"));
}

TEST_F(RosterTest, TheLastDeathEndsTheBattleOnceWhateverExcludedEnemiesStand) {
  Place(2);
  EnemyLevelManager& roster = MakeRoster();
  roster._ExcludedEnemyList = {placed[1]};
  // Two enemies stand in the scene and one is taken off, so a single death is enough to end the
  // battle.
  roster._RemovedEnemies = 1;
  roster._delaySuccess = 2;
  Record(roster.AllEnemiesDead, "all dead");
  Record(roster.AllEnemiesDeadLate, "late");
  Record(placed[0]->DeadEvent, "his own");
  RunFrames();
  EXPECT_EQ(roster._TotalEnemies, 1);

  // With game time held, the late event still has to come after its 2 seconds, so its delay must
  // not depend on game time.
  runtime->HoldGameTime(true);
  placed[0]->EnemyDead();
  // A second call for the same enemy must neither count as a kill nor raise the events again.
  placed[0]->EnemyDead();
  RunSeconds(2.1f);
  EXPECT_THAT(journal, ElementsAre("all dead", "his own", "late"));
  EXPECT_EQ(roster._currentKilled, 1);
}

TEST_F(RosterTest, EachDeathSendsOneReinforcementUntilTheLimitIsUsedUp) {
  Place(1);
  WaveSpawner& spawner = MakeSpawner(3);
  EnemyLevelManager& roster = MakeRoster(13);
  spawner.enemyLevelManager = roster;
  Record(roster.AllEnemiesDead, "all dead");
  // One enemy on the field and three in reserve: reinforcements count from the start, or the first
  // death would end the battle.
  EXPECT_EQ(roster._TotalEnemies, 4);

  // Templates alternate and entrances go round, each moving on by one with every spawn. The third
  // reinforcement is therefore A again, from entrance 2, at the second go point.
  for (const char* next : {"A 0 10", "B 1 20", "A 2 11"}) {
    roster._allEnemyList.front()->EnemyDead();
    ASSERT_THAT(Living(roster), ElementsAre(next));
    // Reinforcements get the chapter's strength too: level 13 is in chapter 2, so 30 * 2 = 60.
    EXPECT_EQ(roster._allEnemyList.front()->_health->Max, 60);
  }
  EXPECT_THAT(journal, IsEmpty());
  roster._allEnemyList.front()->EnemyDead();
  EXPECT_THAT(journal, ElementsAre("all dead"));
}

TEST_F(RosterTest, ASpawnerAddedLaterFillsItsSlotsAndCallsTheLateEventOff) {
  Place(1);
  EnemyLevelManager& roster = MakeRoster();
  roster._delaySuccess = 1;
  Record(roster.AllEnemiesDeadLate, "late");
  // This is the last enemy so far, so the late event is now due in one second. The spawner that
  // joins below must call it off.
  placed[0]->EnemyDead();

  WaveSpawner& spawner = MakeSpawner(5);
  spawner.enemyLevelManager = roster;
  roster.AddWaveSpawner(spawner);
  // Three covers give three slots, so of the five enemies asked for three appear. All five count
  // in the total: 1 + 5 = 6.
  spawner.SpawnEnemyWithNumber(5);
  EXPECT_EQ(roster._TotalEnemies, 6);
  // The two attempts without a free slot have moved the template and the entrance on.
  roster._allEnemyList.front()->EnemyDead();
  // Attempts four and five used up B with entrance 0 and A with entrance 1. The sixth is therefore
  // B from entrance 2, and it gets 20 because there is only one left cover.
  EXPECT_THAT(Living(roster), ElementsAre("B 1 20", "A 2 11", "B 2 20"));
  RunSeconds(2);
  EXPECT_THAT(journal, IsEmpty());
}

// A boss with thresholds at three quarters, at a half (which waits for his guard) and at a quarter.
TEST_F(RosterTest, AThresholdSendsTheBossOffAtEachShotButWaitsForItsGuardAndHoldsUpTheOnesBelow) {
  Place(1);
  EnemyController& guard = *placed[0];
  SceneObject& boss = CreateObject("Boss");
  boss.SetActive(false);  // watched by hand, shot by shot
  auto& health = boss.Add<KRV_Health>();
  health.Max = 100;
  auto& brain = boss.Add<StateController>();
  brain.currentstate = idle;
  brain.HidePoints = {boss.AddChild("Hide")};
  auto& watch = boss.Add<HealthBarCheckEvent>();
  watch._health = health;
  watch.stateController = brain;
  const Ref run = CreateAsset<State>("Run");
  const Ref remain = CreateAsset<State>("Remain");
  for (const auto& [share, name] : {std::pair{0.75f, "3/4"}, {0.5f, "1/2"}, {0.25f, "1/4"}}) {
    CheckHealtEvent& threshold = watch.checkHealtEvents.emplace_back();
    threshold.FireTime = share;
    threshold.CoverPoint = boss.AddChild(name);
    // The x of the hide point is the threshold's own share, so the boss's hide point shows which
    // threshold sent him off last.
    threshold.HidePointMove = {boss.AddChild(name, {share, 0, 0})};
    threshold.RunHidePointState = run;
    threshold.RemainState = remain;
  }
  watch.checkHealtEvents[1].EnemyController = {guard};
  for (CheckHealtEvent& threshold : watch.checkHealtEvents) {
    Record(threshold.BeforeMovePlayer, threshold.CoverPoint->name);
  }
  const auto shot = [&](int healthLeft) {
    health.SetHealthAi(healthLeft);
    // Back to idle before every check, so that a running boss can only have been sent off by this
    // very shot.
    brain.currentstate = idle;
    watch.CheckHealth();
  };

  shot(80);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(brain.currentstate, idle);
  for (int again = 0; again < 2; ++again) {
    // At 20 of 100 the boss is below all three thresholds. The first is handled, the second sends
    // him off without its event because the guard lives, and the third is not reached.
    shot(20);
    EXPECT_THAT(journal, ElementsAre("3/4"));
    EXPECT_EQ(brain.currentstate, run) << "sent off again at every shot";
    EXPECT_EQ(brain.CoverPoint->name, "1/2");
    EXPECT_EQ(brain.HidePoints[0]->Position().x, 0.5f);
  }
  // With the guard dead, one check handles both remaining thresholds in order, and the last one
  // decides the hide point.
  guard._isDead = true;
  shot(20);
  EXPECT_THAT(journal, ElementsAre("3/4", "1/2", "1/4"));
  EXPECT_EQ(brain.remainState, remain);
  EXPECT_EQ(brain.HidePoints[0]->Position().x, 0.25f);
  shot(10);
  EXPECT_EQ(brain.currentstate, idle) << "each threshold is handled once";
  EXPECT_EQ(journal.size(), 3u);
}

}  // namespace

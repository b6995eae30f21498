/*
 * Drives enemy brains frame by frame and checks the states, animations and paths that come out.
 * States, actions and decisions are assets that a test wires together, and a StateController on
 * each enemy runs them. The fixture offers one player and four states, of which enemies start in
 * first. Because the assets are shared, a change made to one also reaches enemies that already use
 * it.
 */
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/support/PhysicsTest.h"
#include "toolkit/ai/Actions.h"
#include "toolkit/ai/Decisions.h"
#include "toolkit/ai/PathActions.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/ai/StateScripts.h"

namespace {

using namespace KRV_Tools::AI;
using testing::ElementsAre;

// Leaves its asset name in the journal whenever it acts, which makes the order of actions
// readable.
struct Note : Action {
  explicit Note(std::vector<std::string>& into) : journal(into) {}
  void Act(StateController&) override { journal.push_back(name); }

  std::vector<std::string>& journal;
};

class AiTest : public PhysicsTest {
 protected:
  // Enemies start at the origin, so the player is exactly 10 away. The distance tests rely on that
  // number.
  AiTest() {
    player.tag = "Player";
    player.SetPosition({0, 0, 10});
  }

  StateController& MakeEnemy() {
    // The state, the marker for staying put and the agent are in place before the brain wakes, so
    // its first frame already has something to run.
    return Make<StateController>([this](StateController& brain) {
      brain.currentstate = first;
      brain.remainState = remain;
      brain.navMeshAgent = brain.Object().Add<PathAgent>();
    });
  }

  template <class Kind>
  static Kind& New() {
    return CreateAsset<Kind>("");
  }
  Action& Noting(const char* entry) { return CreateAsset<Note>(entry, journal); }

  SceneObject& player = CreateObject("Player");
  // A transition lists its decision, the state for yes and the state for no. Naming remain as the
  // latter keeps the brain where it is.
  State &remain = New<State>(), &first = New<State>(), &second = New<State>(), &third = New<State>();
};

TEST_F(AiTest, TheLastSwitchOfAFrameWinsAndItsOnceActionsRunInThatFrame) {
  first.actions = {Noting("first")};
  first.ActionOnce = {Noting("first once")};
  first.transitions = {{New<AlarmDecision>(), second, remain}, {New<AlarmDecision>(), third, remain}};
  second.ActionOnce = {Noting("second once")};
  third.actions = {Noting("third")};
  third.ActionOnce = {Noting("third once")};
  StateController& brain = MakeEnemy();
  Record(brain.StateChange, "holds");
  RunFrames(2);
  brain.AlarmFunc(true);
  RunFrames(2);
  // Frames 1 and 2 give "first", "first once" and "first". In frame 3 the action runs, then both
  // transitions fire and each raises the event, and after them the once actions of the state that
  // won run. That skips "second once". Frame 4 gives "third".
  EXPECT_THAT(journal,
              ElementsAre("first", "first once", "first", "first", "holds", "holds", "third once", "third"));
  // The later switch started from second, although no action of that state ever ran.
  EXPECT_EQ(brain.previousState, Ref{second});
}

TEST_F(AiTest, AStateRestartsItselfAfterItsRandomWaitButNotWhileFrozen) {
  first.ActionOnce = {Noting("entered")};
  first.transitions = {{New<RandomWaitTimeDecision>(), first, remain}};
  StateController& brain = MakeEnemy();
  brain.RandomWaitTimer = {1, 1.2f};
  RunSeconds(0.9f);  // no wait has been drawn for the initial state
  brain.SetEnabled(false);
  RunSeconds(5);
  brain.SetEnabled(true);
  // No frame has run since the brain was enabled again, so this still counts what the first 0.9 s
  // left behind.
  EXPECT_EQ(journal.size(), 1u);
  // Enabled time now comes to 1.3 s, past the longest wait of 1.2 s but too short for another
  // restart. A switch from a state to itself counts as entering it, so its once action runs again.
  RunSeconds(0.4f);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AiTest, AnAnimationIsTriggeredOncePerStateAndReportsItsEnd) {
  auto graph = std::make_shared<AnimatorGraph>();
  const ClipPtr oneSecond = MakeClip({"Clip", {0, 1}});
  graph->AddState("Idle", oneSecond);
  for (const char* name : {"Left", "Right"}) {
    graph->AddState(name, oneSecond).Tag(name);
    graph->Link("Idle", name).OnTrigger(name);
    graph->Link(name, "Idle").AtEnd();
    // The name is captured by value because the graph keeps the factory after the loop variable is
    // gone.
    graph->AddScript(name, [name] {
      auto script = std::make_shared<FinishAnim>();
      script->StateMachineName = name;
      return script;
    });
  }
  auto& play = New<AnimAction>();
  play.AnimName = {"Left", "Right"};
  first.actions = {play};

  // The flag moves the reported end from 1 s, the clip's full length, to 0.9 s. Each pass looks
  // 0.03 s before that moment and again 0.07 s after it.
  for (const auto& [byTag, overAfter] : {std::pair{true, 0.9f}, std::pair{false, 1.0f}}) {
    play.AfterCompletedFinishAnim = byTag;
    StateController& brain = MakeEnemy();
    brain.Anim = brain.Object().Add<Animator>(graph);
    RunSeconds(overAfter - 0.03f);
    EXPECT_EQ(brain.Anim->StateName(), brain.previousAnim);
    EXPECT_FALSE(brain.AnimOver);
    RunSeconds(0.1f);
    EXPECT_TRUE(brain.AnimOver);
    RunSeconds(0.5f);
    // The action still runs every frame in the unchanged state, yet the animator has come back to
    // Idle and stays there, so the trigger was not set again.
    EXPECT_EQ(brain.Anim->StateName(), "Idle");
  }
}

TEST_F(AiTest, EnemiesWhoShareAWaitAdvanceItTogether) {
  auto& wait = New<WaitTime>();
  // The time waited lives in the asset, and both enemies add to it. After 1.1 s they have put in
  // 2.2 s together, enough for one of them to switch, while either alone would still be short of 2
  // s.
  wait.WaitTimer = 2;
  first.transitions = {{wait, second, remain}};
  const StateController &one = MakeEnemy(), &other = MakeEnemy();
  RunSeconds(1.1f);
  EXPECT_NE(one.currentstate, other.currentstate);
}

TEST_F(AiTest, DistanceDecisionsKeepTheirBounds) {
  StateController& brain = MakeEnemy();
  RunFrames();
  auto& range = New<DistanceAttackRange>();
  auto& greater = New<DistanceGreater>();
  auto& between = New<DistanceLowAndGrtr>();
  auto& lower = New<DistanceLower>();
  // All three bounds equal the true distance of 10. The attack range includes its bound, while
  // greater and lower both exclude theirs.
  range.Distance = greater.GreaterDistance = lower.LowerDistance = 10;
  between.GreaterDistance = 9;
  between.LowerDistance = 11;
  EXPECT_TRUE(range.Decide(brain));
  EXPECT_FALSE(greater.Decide(brain));
  EXPECT_TRUE(between.Decide(brain));
  EXPECT_FALSE(lower.Decide(brain));

  // The box stands halfway to the player and is about to serve as an obstacle.
  AddBox("Friend", {0, 0, 5});
  lower.LowerDistance = 11;
  lower.FriendlyLayer = LayerMask::All();
  EXPECT_TRUE(lower.Decide(brain));  // the line of sight has no length until it is given an end
  // With an end the line crosses the box at z = 5, so the answer turns to no even though 10 is
  // still below 11.
  brain.LineCastPosition = brain.Object();
  EXPECT_FALSE(lower.Decide(brain));
}

TEST_F(AiTest, EveryKindOfPatrolComesRoundItsWaypoints) {
  AddGround().Add<NavigationMesh>(Bounds{{-8, -1, -8}, {8, 3, 8}});
  auto& pausing = New<NewPatrolAction>();
  pausing.waitTimeInPatrolPoint = 0.5f;
  for (const Ref<Action>& patrol :
       std::vector<Ref<Action>>{New<PatrolAction>(), pausing, New<PatrolWithWaitAction>()}) {
    // Enemies of earlier rounds share this state and would take up the new patrol as well, which
    // is why each one is switched off at the end of its round.
    first.actions = {patrol};
    StateController& brain = MakeEnemy();
    SceneObject& route = CreateObject("Route");
    brain.wayPointList = {route.AddChild("East", {4, 0, 0}), route.AddChild("West", {-4, 0, 0})};
    // The third leg matters: an enemy that stopped at the last waypoint would pass the first two.
    // Each leg has the default 10 s to cover up to 8 units.
    for (const float x : {4.0f, -4.0f, 4.0f}) {
      EXPECT_TRUE(RunUntil([&] { return std::abs(brain.Object().Position().x - x) < 0.7f; }));
    }
    brain.Object().SetActive(false);
  }
}

TEST_F(AiTest, APatrolWithoutWaypointsMakesUpTwoOnce) {
  auto& patrol = New<PatrolWithWaitAction>();
  patrol.MotherFlowerActive = true;
  patrol.MotherFlowerPosDistLimit = {2, 3};
  first.actions = {patrol};
  const StateController& brain = MakeEnemy();
  // The action runs in all 60 frames, so a count of two shows that the points are made once and
  // then reused.
  RunSeconds(1);
  ASSERT_EQ(brain.wayPointList.size(), 2u);
  EXPECT_GE(FindObjectNamed("LeftPatrolPos")->Position().x, 2);
  EXPECT_LE(FindObjectNamed("RightPatrolPos")->Position().x, -2);
}

TEST_F(AiTest, AChaserReachesThePlayerThrowingThingsAtHim) {
  auto& fire = New<FireAction>();
  // Without gravity a knife keeps the velocity it was thrown with, so it can be compared later.
  fire.FireObject =
      CreateTemplate("Knife", [](SceneObject& knife) { knife.Add<RigidBody>().useGravity = false; });
  // Both ends of the range are equal, which leaves a single possible speed.
  fire.FireSpeed = {50, 50};
  fire.FireOffset = 2;
  first.actions = {New<ChaseAction>(), fire};
  StateController& brain = MakeEnemy();
  brain.SpawnDirection = {brain.Object().AddChild("Hand")};
  RunSeconds(2.2f);
  // Throws come 2 s apart, so by 2.2 s there is one body in the scene to find. By 6.7 s the throws
  // at about 2, 4 and 6 s make three.
  EXPECT_THAT(GetInScene<RigidBody>().Velocity(), IsNear(Vec3(0, 0, 6.2f), 0.4f));
  RunSeconds(4.5f);
  EXPECT_THAT(brain.Object().Position(), IsNear(player.Position(), 0.2f));
  EXPECT_EQ(FindAllInScene<RigidBody>().size(), 3u);
}

TEST_F(AiTest, ThePaceIsTakenAcrossHisOwnPlane) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Walk", MakeClip({"Clip", {0, 1}}));
  auto& pace = New<MoveAnimAction>();
  pace.Walk = "Speed";
  first.actions = {New<ChaseAction>(), pace};
  const auto walker = [&](float leaning) -> const Animator& {
    StateController& brain = MakeEnemy();
    // An agent that turned him while walking would overwrite the lean set on the next line.
    brain.navMeshAgent->turnsObject = false;
    brain.Object().SetEuler({leaning, 0, 0});
    brain.Anim = brain.Object().Add<Animator>(graph);
    return *brain.Anim;
  };
  const Animator &upright = walker(0), &leaning = walker(60);
  RunSeconds(1);
  // Both walk at 2 units a second over level ground. Pitched by 60 degrees, he has cos 60 = 0.5 of
  // that along his own forward axis, which gives 1.
  EXPECT_NEAR(upright.GetFloat("Speed"), 2, 0.05f);
  EXPECT_NEAR(leaning.GetFloat("Speed"), 1, 0.05f) << "half his pace lies along his own up axis";
}

}  // namespace

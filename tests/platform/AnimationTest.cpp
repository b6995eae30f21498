/*
 * Checks the animation classes on a small figure whose child Bone is moved by clips made here, so
 * that the bone's position tells what is playing. The animator tests fill the shared graph with
 * states and links, put an Animator on the figure, run frames and read back the bone, the state or
 * the recorded events. The others put clip decks, solvers or a constraint on the same objects. The
 * expected numbers rest on 60 frames to the second: 15 frames are a quarter of a second.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ClipDeck.h"
#include "platform/animation/PositionConstraint.h"
#include "platform/animation/Solvers.h"
#include "tests/support/RuntimeTest.h"

namespace {

using testing::ElementsAre;

// Slides the child named "Bone" along X.
ClipPtr Slide(std::string name, float from, float to, float seconds, bool loops = false,
              std::vector<ClipEvent> events = {}) {
  // There is one position for each of the two times, and the bone moves evenly between them:
  // halfway through, it stands midway between from and to.
  return MakeClip({std::move(name),
                   {0, seconds},
                   {{.object = "Bone", .positions = {{from, 0, 0}, {to, 0, 0}}}},
                   std::move(events),
                   loops});
}

// Both ends are the same and the clip loops, so the bone is at x at whatever time it is read.
ClipPtr Hold(float x) { return Slide("Hold", x, x, 1, true); }

class AnimationTest : public RuntimeTest {
 protected:
  float BoneX() const { return bone.LocalPosition().x; }

  SceneObject& figure = CreateObject("Figure");
  SceneObject& bone = figure.AddChild("Bone");
  std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>();
};

TEST_F(AnimationTest, AMalformedClipIsRefused) {
  // The first clip's times fall from 1 to 0.5; the second has two times but only one position.
  EXPECT_THROW(MakeClip({"Backwards", {0, 1, 0.5f}}), std::invalid_argument);
  EXPECT_THROW(MakeClip({"Short", {0, 1}, {{.object = "Bone", .positions = {Vec3{0}}}}}),
               std::invalid_argument);
}

TEST_F(AnimationTest, ATriggerCrossFadesToItsStateAndIsUsedUp) {
  graph->AddState("Idle", Hold(0));
  graph->AddState("Shoot", Slide("Shoot", 10, 10, 1)).Tag("Attack");
  graph->Link("Idle", "Shoot").OnTrigger("Shot").Fade(0.5f);
  graph->Link("Shoot", "Idle").AtEnd().Fade(0);
  auto& animator = figure.Add<Animator>(graph);

  animator.SetTrigger("Shot");
  // After 0.25 seconds the fade of 0.5 seconds is half done, so the bone is midway between 0 and
  // 10. The state already counts as Shoot, a quarter through its one second.
  RunFrames(15);
  EXPECT_EQ(animator.StateTag(), "Attack");
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 0.02f);
  EXPECT_NEAR(BoneX(), 5, 0.01f);

  // Long enough for Shoot to end and return to Idle. A trigger that was not used up would have
  // started it again.
  RunSeconds(1.5f);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(BoneX(), 0);
}

TEST_F(AnimationTest, AnInterruptedFadeDoesNotJump) {
  graph->AddState("A", Hold(0));
  graph->AddState("B", Hold(10));
  graph->AddState("C", Hold(-10));
  auto& animator = figure.Add<Animator>(graph);
  RunFrames();
  animator.Play("B", 1);
  RunFrames(30);

  animator.Play("C", 1);
  RunFrames();
  // The first fade had brought the bone to 5. The new one starts there, and one frame of sixty
  // towards -10 gives 5 - 15 / 60 = 4.75. A start from the full pose of A or B would be near 0 or
  // 10.
  EXPECT_NEAR(BoneX(), 4.75f, 0.01f);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(BoneX(), -10);
}

TEST_F(AnimationTest, EventsFireOncePerPlayAtAnySpeed) {
  graph->AddState("Idle", Hold(0));
  graph->AddState("Shoot", Slide("Shoot", 0, 1, 0.5f, false, {{"Start", 0}, {"Fire", 0.2f}, {"End", 0.5f}}));
  graph->LinkFromAny("Shoot").OnTrigger("Shot");
  auto& animator = figure.Add<Animator>(graph);
  for (const char* name : {"Start", "Fire", "End"}) Record(animator.EventNamed(name), name);

  // At 0.3 the clip lasts about 1.7 seconds, and at 100 a single frame runs past its end. Both
  // must still raise all three events, in order.
  for (const float speed : {1.0f, 0.3f, 100.0f}) {
    journal.clear();
    animator.speed = speed;
    animator.SetTrigger("Shot");
    RunSeconds(3);
    EXPECT_THAT(journal, ElementsAre("Start", "Fire", "End")) << speed;
  }
}

TEST_F(AnimationTest, ALoopRaisesItsEventEveryLapUntilAListenerMovesOn) {
  graph->AddState("Walk", Slide("Walk", 0, 1, 0.004f, true, {{"Step", 0.001f}}));
  graph->AddState("Stop", Hold(0));
  auto& animator = figure.Add<Animator>(graph);
  int steps = 0;
  animator.EventNamed("Step").Add(*this, [&] {
    if (++steps == 6) animator.Play("Stop");
  });
  RunFrames();
  // A frame of about 16.7 ms covers the events at 1, 5, 9 and 13 ms. The sixth falls within the
  // second frame, where the listener's change of state must stop those still to come.
  EXPECT_EQ(steps, 4);
  RunFrames(5);
  EXPECT_EQ(steps, 6);
}

TEST_F(AnimationTest, ABlendFollowsItsParameterAndHoldsAtItsEnds) {
  graph->AddBlend("Move", "Speed", {{0, Hold(0)}, {1, Hold(10)}, {4, Hold(100)}});
  auto& animator = figure.Add<Animator>(graph);
  // At 2 the parameter is a third of the way from 1 to 4, so the bone is at 10 + 90 / 3 = 40.
  // Below 0 and above 4 the outermost clip holds.
  for (const auto& [speed, x] : {std::pair{-1.0f, 0.0f}, {0.5f, 5}, {2, 40}, {9, 100}}) {
    animator.SetFloat("Speed", speed);
    RunFrames();
    EXPECT_NEAR(BoneX(), x, 0.001f);
  }
}

TEST_F(AnimationTest, ALinkFromAnyStateDoesNotRestartItsTargetWhileItsConditionHolds) {
  graph->AddState("Idle", Hold(0));
  graph->AddState("Fall", Slide("Fall", 0, 1, 0.5f));
  graph->LinkFromAny("Fall").When("Dead").WhenEquals("Side", 2);
  auto& animator = figure.Add<Animator>(graph);
  animator.SetBool("Dead", true);
  RunFrames(2);
  EXPECT_EQ(animator.StateName(), "Idle");
  animator.SetInteger("Side", 2);
  RunSeconds(1);
  // The clip has run out and the bone rests at its end. Had the link, still true, restarted the
  // state each frame, the bone would be near 0.
  EXPECT_FLOAT_EQ(BoneX(), 1);

  // Setting the graph again starts in Idle and forgets Dead and Side, or the link would lead back
  // to Fall at once.
  animator.SetGraph(graph);
  RunFrames(2);
  EXPECT_EQ(animator.StateName(), "Idle");
}

// Writes down its calls in order, "+" for entering and "-" for leaving, so one list shows how
// state and group calls interleave.
struct Witness : AnimatorStateScript {
  void OnStateEnter(Animator&, const AnimatorState& state) override { seen.push_back("+" + state.name); }
  void OnStateExit(Animator&, const AnimatorState& state) override { seen.push_back("-" + state.name); }
  void OnGroupEnter(Animator&) override { seen.push_back("+group"); }
  void OnGroupExit(Animator&) override { seen.push_back("-group"); }

  std::vector<std::string> seen;
};

TEST_F(AnimationTest, EachAnimatorsOwnScriptsHearOfStatesAndGroups) {
  graph->AddState("Idle", Hold(0));
  graph->AddState("Flinch", Hold(0)).InGroup("Hurt");
  graph->AddState("Stagger", Hold(0)).InGroup("Hurt");
  graph->AddScript("Hurt", [] { return std::make_shared<Witness>(); });
  auto& animator = figure.Add<Animator>(graph);
  auto& bystander = CreateObject("Bystander").Add<Animator>(graph);
  // Flinch and Stagger share a group, so the step between them must raise no group call. The
  // script is made by a factory for each animator, which is why the bystander on the same graph
  // hears nothing.
  for (const char* state : {"Flinch", "Stagger", "Idle"}) animator.Play(state);
  RunFrames();

  EXPECT_THAT(animator.StateScripts<Witness>().at(0)->seen,
              ElementsAre("+group", "+Flinch", "-Flinch", "+Stagger", "-Stagger", "-group"));
  EXPECT_TRUE(bystander.StateScripts<Witness>().at(0)->seen.empty());
}

TEST_F(AnimationTest, ADeckAnnouncesTheEndOnceAndPausesAtSpeedZero) {
  auto& deck = figure.Add<ClipDeck>();
  const ClipPtr wave = Slide("Wave", 0, 1, 1);
  // This play is replaced halfway, so its Ended must stay silent.
  Record(deck.Play(wave).Ended, "superseded");
  RunFrames(30);
  Record(deck.Play(wave, 0.25f).Ended, "end");
  deck.speed = 0;
  RunSeconds(2);
  // Speed zero stops the fade as well as the clip: the bone stays where the first play had left it
  // after 30 frames.
  EXPECT_NEAR(BoneX(), 0.5f, 0.001f);

  deck.speed = 1;
  RunSeconds(2);
  EXPECT_THAT(journal, ElementsAre("end"));
  // The listener starts another clip from within the end of the first, and that clip must not be
  // lost.
  deck.Play(wave).Ended.Add(*this, [&] { deck.Play(Hold(7)); });
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(BoneX(), 7);
}

TEST_F(AnimationTest, ANamedDeckWrapsAsItIsTold) {
  auto& deck = figure.Add<NamedClipDeck>();
  deck.clips = {Slide("Fire", 0, 1, 1), Slide("Walk", 0, 1, 1, true)};
  EXPECT_FALSE(deck.PlayNamed("Reload"));
  deck.wrap = ClipWrap::Loop;
  deck.PlayNamed("Fire");
  // 90 frames are one and a half times the clip: looping gives 0.5, playing once holds at 1. The
  // deck's wrap outweighs the loop flag of the clip itself in both directions.
  RunFrames(90);
  EXPECT_NEAR(BoneX(), 0.5f, 0.001f);
  deck.wrap = ClipWrap::Once;
  deck.PlayNamed("Walk");
  RunFrames(90);
  EXPECT_NEAR(BoneX(), 1, 0.001f);
}

TEST_F(AnimationTest, TheAimSolverPointsAnOffsetGunAtItsTarget) {
  SceneObject& chest = bone.AddChild("Chest", {0, 0.2f, 0});
  SceneObject& gun = chest.AddChild("Gun", {0.2f, 0.2f, 0.5f});
  auto& aim = figure.Add<AimSolver>();
  // Turning these bones also moves the gun, so the angle is measured from where the gun ends up,
  // not from where it began.
  aim.bones = {bone, chest};
  aim.pointer = gun;
  aim.target = figure.AddChild("Target", {-8, 4, 10});
  RunFrames();
  EXPECT_LT(AngleBetween(gun.Forward(), aim.target->Position() - gun.Position()), 1.5f);
}

TEST_F(AnimationTest, ASolverBendsEachPoseOnceAndLeavesARagdollAlone) {
  graph->AddState("Still",
                  MakeClip({"Still", {0, 1}, {{.object = "Bone", .rotations = {kNoRotation, kNoRotation}}}}));
  auto& look = figure.Add<LookAtSolver>();
  look.animator = figure.Add<Animator>(graph);
  look.head = bone;
  look.target = figure.AddChild("Target", {10, 0, 0});
  look.weight = 0.5f;
  RunFrames(3);
  // The frame has already bent this pose, so the extra call must add nothing. The target is far to
  // the side, and half weight gives half of maxDegrees.
  look.Solve();
  EXPECT_NEAR(bone.Euler().y, look.maxDegrees / 2, 0.01f);

  // With the animator off no new pose is written, and the solver must leave the bone as it was
  // set.
  look.animator->SetEnabled(false);
  bone.SetEuler({0, 200, 0});
  RunFrames();
  EXPECT_NEAR(bone.Euler().y, 200, 0.01f);
}

TEST_F(AnimationTest, AnArmReachesWhatItCanWithoutStretching) {
  auto& arm = figure.Add<ArmSolver>();
  arm.upperArm = bone;
  arm.forearm = bone.AddChild("Forearm", {0, -0.3f, 0});
  arm.hand = arm.forearm->AddChild("Hand", {0, -0.3f, 0});
  arm.target = figure.AddChild("Target", {0.1f, 0, 0.4f});
  RunFrames();
  EXPECT_LT(glm::distance(arm.hand->Position(), arm.target->Position()), 0.001f);

  arm.target->SetPosition({5, 0, 0});
  RunFrames();
  // The two parts of the arm are 0.3 long each, so with the target 5 away the hand stops at 0.6 in
  // its direction.
  EXPECT_LT(glm::distance(arm.hand->Position(), {0.6f, 0, 0}), 0.02f);
}

TEST_F(AnimationTest, AConstraintFollowsItsWeightedSources) {
  auto& constraint = bone.Add<PositionConstraint>();
  constraint.sources = {{figure.AddChild("A", {4, 0, 0})}, {figure.AddChild("B", {8, 0, 0})}};
  RunFrames();
  // Sources whose weights have not been set leave the bone where it is. With 3 and 1 it goes to (3
  // * 4 + 1 * 8) / 4 = 5.
  EXPECT_EQ(BoneX(), 0);
  constraint.sources[0].weight = 3;
  constraint.sources[1].weight = 1;
  RunFrames();
  EXPECT_FLOAT_EQ(BoneX(), 5);
}

}  // namespace

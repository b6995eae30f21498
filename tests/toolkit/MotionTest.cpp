/*
 * Exercises the toolkit's movers, checks, timers, missions, material controls and clip players
 * over running frames. A test builds a component, records its events by name in the journal, lets
 * time run with RunSeconds or RunFrames, and then compares positions, values or the order of the
 * journal. Components that expect to be stepped from outside are driven through CallEveryFrame.
 * Two scene objects, a crate and a mark four units away, serve as the usual mover and target.
 */
#include "platform/render/Display.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Ribbons.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/clips/ClipPlayers.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/motion/KRV_Lerp.h"
#include "toolkit/motion/Movers.h"
#include "toolkit/utility/Checks.h"
#include "toolkit/utility/Counters.h"
#include "toolkit/utility/RendererControls.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Motion : public RuntimeTest {
 protected:
  // Adds an UpdateEvent to the component's own object and wires the given method to it, so the
  // method runs each frame as it would when wired up in a scene.
  template <class T>
  void CallEveryFrame(T& component, void (T::*step)()) {
    component.Object().template Add<UpdateEvent>().UpdateEvents.Wire(component, step);
  }

  // The crate starts at the origin facing kForward, and the expected positions below are worked
  // out from there.
  SceneObject& crate = CreateObject("Crate");
  // The mark hangs under a parent so that a test can see it being detached; its world position is
  // still (4, 0, 0).
  SceneObject& mark = CreateObject("Marks").AddChild("Mark", {4, 0, 0});
};

TEST_F(Motion, PausingALerpStopsItsFloatButNotItsMovement) {
  auto& lerp = Make<KRV_Lerp>();
  lerp.TargetFloat = 10;
  lerp.LerpTime = 1;
  lerp.Easy = Ease::Linear;
  lerp.MoveThisObject = crate;
  lerp.TargetMovePosition = {0, 3, 0};
  Record(lerp.Pause, "pause");
  Record(lerp.Completed, "done");
  lerp.LerpFloat();
  lerp.MoveObject();
  // Half of a one-second linear lerp to 10 leaves the float near 5. The tolerance of 0.2 allows
  // for whole frames not ending exactly at 0.5 s.
  RunSeconds(0.5f);
  // Pausing holds only the float. The movement uses the following second to reach y = 3, which is
  // why the crate is expected at its target while the float is still near 5.
  lerp.PauseLerpFromID();
  RunSeconds(1);
  EXPECT_NEAR(lerp.CurrentFloat, 5, 0.2f);
  EXPECT_THAT(crate.Position(), IsNear(Vec3{0, 3, 0}));

  // The restart has to bring the float exactly to 10, not merely near it. The journal then holds a
  // single pause and two completions.
  lerp.RestartLerp();
  RunSeconds(1.1f);
  EXPECT_EQ(lerp.CurrentFloat, 10);
  EXPECT_THAT(journal, ElementsAre("pause", "done", "done"));
}

TEST_F(Motion, AMoverReportsItsArrivalOnceUntilItIsRearmed) {
  auto& mover = Make<KRV_MoveTowerds>();
  mover.MovingObject = crate;
  mover.TargetPosition = mark;
  mover.Speed = 2;
  CallEveryFrame(mover, &KRV_MoveTowerds::UpdateThis);
  Record(mover.TargetArriva, "arrived");
  // At speed 2 one second covers 2 of the 4 units. Arrival falls near the two-second mark, so the
  // next two seconds include idle frames that must not report it again.
  RunSeconds(1);
  EXPECT_THAT(crate.Position(), IsNear(Vec3{2, 0, 0}));
  RunSeconds(2);
  EXPECT_THAT(journal, ElementsAre("arrived"));
  // The crate already stands on its target, so once re-armed the mover reports a second arrival
  // without moving.
  mover.MovingNowChangeAsStart();
  RunFrames();
  EXPECT_THAT(journal, ElementsAre("arrived", "arrived"));
}

TEST_F(Motion, AFlightArcsToItsEndAndOneWithoutAnEndIsReported) {
  auto& flight = crate.Add<KRV_Parabole>();
  flight.EndPos = mark;
  Record(flight.LerpFinishEvent, "landed");
  flight.LerpStarter();
  // Half a second is the middle of the flight: x is 2 of 4, and the arc lifts the crate 2 above
  // the straight line.
  RunSeconds(0.5f);
  EXPECT_THAT(crate.Position(), IsNear(Vec3{2, 2, 0}));
  RunSeconds(1);
  EXPECT_THAT(journal, ElementsAre("landed"));

  // A missing end is logged as an error when the flight is started; only the component's name in
  // the message is checked.
  flight.EndPos = nullptr;
  flight.LerpStarter();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("KRV_Parabole")));
}

TEST_F(Motion, ATurnerFacesItsTargetLevellyAndATranslationFollowsTheTurn) {
  // The mark is 9 units above the crate. If the turner looked up at it, the steps along the
  // crate's forward would gain height, and the expected y of 0 would not hold. Ending at x = 1
  // also shows that the step follows the crate's own forward, not the world's.
  mark.SetPosition({4, 9, 0});
  auto& turner = crate.Add<KRV_RotateTarget>();
  turner.RotateThisObject = crate;
  turner.Target = mark;
  turner._TurnSpeed = 1;
  auto& stepper = crate.Add<KRV_Translate>();
  stepper.Direction = kForward;
  CallEveryFrame(stepper, &KRV_Translate::TranslateDirection);
  auto& spinner = mark.Add<Rotate>();
  RunSeconds(1);
  EXPECT_THAT(crate.Position(), IsNear(Vec3{1, 0, 0}));
  EXPECT_NEAR(mark.Euler().y, spinner.speed, 0.01f);
}

TEST_F(Motion, PoseSettersReachTheirOwnTargets) {
  auto& setter = Make<KRV_Transform>();
  setter.ThisObject = crate;
  setter.RotateThis = {0, 90, 0};
  setter.SetScaleY(2);
  // The setters differ in what they act on: scale and move change ThisObject, TransformMakeNull
  // detaches its argument, and SetRotate turns the setter's own object. That is why the crate
  // still faces kForward at the end while the setter's object faces kRight.
  setter.MoveHerebyTransform(mark);
  setter.TransformMakeNull(mark);
  setter.SetRotate();
  EXPECT_EQ(crate.LocalScale(), Vec3(1, 2, 1));
  EXPECT_EQ(crate.Position(), Vec3(4, 0, 0));
  EXPECT_EQ(mark.Parent(), nullptr);
  EXPECT_THAT(crate.Forward(), IsNear(kForward));
  EXPECT_THAT(setter.Object().Forward(), IsNear(kRight));
}

TEST_F(Motion, TheRangeIncludesItsEndsAndEachAssetIsAnswered) {
  auto& check = Make<KRV_IfCheck>();
  Record(check.Success, "in");
  Record(check.NotSuccess, "out");
  check.IntValue = CreateAsset<KRVIntVariables>("Int", -10);
  check.FloatValue = CreateAsset<KRVFloatVariables>("Float", 10.5f);
  // The default range takes in both -10 and 10 but not 10.5. This call gives the first "in"; the
  // next one answers for the int asset with "in" and for the float asset with "out".
  check.CheckIfTrueOrNot(10);
  check.CheckValueIfTrueOrNot();
  // While the object is inactive a check answers nothing: 0 lies inside the range, yet the journal
  // gets no fourth entry.
  check.Object().SetActive(false);
  check.CheckIfTrueOrNot(0);
  EXPECT_THAT(journal, ElementsAre("in", "in", "out"));
}

TEST_F(Motion, TheAngleCheckReportsEachChangeOnce) {
  auto& check = Make<KRV_AngleCheck>();
  check.Source = crate;
  check.Target = mark;
  check.MaxAngle = 45;
  check.MaxDistance = 5;
  CallEveryFrame(check, &KRV_AngleCheck::UpdateThis);
  Record(check.InAngleTrue, "seen");
  Record(check.InAngleFalse, "unseen");
  // The crate looks along z. (4, 0, 0) is 90 degrees off, (1, 0, 4) is about 14 degrees off at
  // distance 4.1, (0, 0, 6) is straight ahead but beyond 5, and a target on the same spot counts
  // as seen. Three frames at each place show that a state is reported only when it changes, the
  // first one included.
  for (const Vec3& place : {Vec3{4, 0, 0}, Vec3{1, 0, 4}, Vec3{0, 0, 6}, Vec3{0}}) {
    mark.SetPosition(place);
    RunFrames(3);
  }
  EXPECT_THAT(journal, ElementsAre("unseen", "seen", "unseen", "seen"));
}

TEST_F(Motion, ATimerKeepsItsTimeOverAPauseAndFiresOnce) {
  auto& timer = Make<KRV_Timer>();
  timer.Timer = 2;
  Record(timer.OnRaiseEvents, "fired");
  timer.WaitAndRaiseTimer();
  RunSeconds(1.5f);
  timer.PauseTimer();
  RunSeconds(5);
  timer.WaitAndRaiseTimer();
  // 1.5 s before the pause and 0.45 s after it make 1.95 s, just short of 2. Had the five paused
  // seconds counted, the timer would have fired already.
  RunSeconds(0.45f);
  EXPECT_THAT(journal, IsEmpty());
  RunSeconds(5);
  EXPECT_THAT(journal, ElementsAre("fired"));

  // A mark of 0 fires on the first running frame, having run its whole course.
  timer.Timer = 0;
  // Starts at -1 so that a listener that is never called cannot pass for a share of 0 or 1.
  float share = -1;
  timer.CurrentTimerWithNormalized.Add(*this, [&share](float value) { share = value; });
  timer.WaitAndRaiseTimer();
  RunFrames();
  EXPECT_THAT(journal, ElementsAre("fired", "fired"));
  EXPECT_EQ(share, 1);
}

TEST_F(Motion, AMissionCompletesOnceAndIsDeafWhileCancelled) {
  auto& mission = Make<KRV_Mission>();
  mission.MissionNumber = 2;
  Record(mission.MissionCompleted, "completed");
  Record(mission.MissionDecreased, "decreased");
  // The increase made while cancelled is lost, so the three after reactivation bring the count to
  // 3 and not 4.
  mission.CancelMissionScript();
  mission.MissionIncrease();
  mission.ActivateAgainMissionScript();
  for (int deed = 0; deed < 3; ++deed) mission.MissionIncrease();
  // Completion came at the second increase, and the third did not repeat it. After completion a
  // decrease neither lowers the count nor raises its event.
  mission.MissionDecrease();
  EXPECT_THAT(journal, ElementsAre("completed"));
  EXPECT_EQ(mission.MissionIncreaserNum, 3);
}

TEST_F(Motion, WiredEventsReachMaterialsLinesAndTheFrameRate) {
  auto& paint = Make<KRV_MaterialControl>();
  // The empty first slot must be skipped for the renderer behind it to be reached.
  paint.matMesh = {nullptr, crate.Add<MeshRenderer>()};
  paint.materialName = "_Glow";
  paint.materialColorName = "_Color";
  paint.SetColor(kBlack);
  paint.ChangeMaterial(0.5f);
  paint.ChangeColorByName();
  EXPECT_EQ(crate.Get<MeshRenderer>().material.glow, 0.5f);
  EXPECT_EQ(crate.Get<MeshRenderer>().material.color, kBlack);
  paint.MaterialIndex = 1;
  EXPECT_ANY_THROW(paint.ChangeColor());

  auto& rope = crate.Add<KRV_LineRenderer>();
  rope.line = crate.Add<LineRenderer>();
  rope.OffsetPosition = kUp;
  rope.AddTarget(mark);
  rope.UpdateThis();
  // The line starts at the object itself; the offset lifts only the target's point, from (4, 0, 0)
  // to (4, 1, 0).
  EXPECT_THAT(rope.line->points, ElementsAre(Vec3{0}, Vec3{4, 1, 0}));

  // Nothing is called on this component: its presence for a frame is enough to set the frame rate.
  Make<KRV_TimeManager>();
  RunFrames();
  EXPECT_EQ(Service<Display>().targetFrameRate, 30);
}

TEST_F(Motion, ClipPlayersReportTheEndReturnAndPause) {
  // The clip runs from 0 to 1 s, so at speed 2 it ends after 0.5 s, inside the 0.6 s run below.
  const ClipPtr wave = MakeClip({"Wave", {0, 1}, {{"", {Vec3{0}, kUp}}}});
  const ClipPtr rest = Renamed(wave, "Rest");
  auto& deck = crate.Add<ClipDeck>();
  auto& player = Make<ClipPlayer>();
  player._AnimationPlayer = deck;
  player._AnimationClips = {wave};
  player._Speed = 2;
  Record(player.AnimationStart, "start");
  Record(player.AnimationEnd, "end");
  player.PlayAnim(0);
  RunSeconds(0.6f);
  EXPECT_THAT(journal, ElementsAre("start", "end"));
  EXPECT_ANY_THROW(player.PlayAdvanceAnim(1));

  auto& list = Make<ClipListPlayer>();
  list._AnimationPlayer = deck;
  list._Animation = {{.clip = wave}};
  list.SetReturnAnim(rest);
  list.PlayThenReturnAnim(0);
  // Two seconds would be enough to finish the one-second clip, so still finding it on the deck
  // shows that the pause holds the return as well. Once resumed, 1.1 s lets it end and hand over
  // to the rest clip.
  list.SetPlaybackPause(true);
  RunSeconds(2);
  EXPECT_EQ(deck.CurrentClip(), wave);
  list.SetPlaybackPause(false);
  RunSeconds(1.1f);
  EXPECT_EQ(deck.CurrentClip(), rest);
}

}  // namespace

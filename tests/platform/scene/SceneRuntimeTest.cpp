/*
 * Pins down the order in which the scene runtime does things: component steps, fixed steps,
 * routines, invocations, events, scene loads, look-ups and poses. Most tests share a journal of
 * strings that components and listeners append to, and compare the whole list, so an extra,
 * missing or misplaced step fails. Time moves only when a test runs frames, at sixty a second, so
 * a wait of one second ends on a known frame.
 */
#include "tests/support/RuntimeTest.h"

#include "platform/scene/Find.h"
#include "platform/scene/Messages.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes down every step it is given.
class Witness : public Component, public MessageReceiver {
 public:
  explicit Witness(Journal& journal) : _journal(journal) {}

  // Runs up to its first wait as soon as it is started. After the second it awaits a nested
  // routine, and continues only when that one is through its own wait for the end of the frame.
  Routine Count() {
    Note("one");
    co_await Seconds{1};
    co_await Pause();
    Note("three");
  }
  void Ring() { Note("ring"); }

 private:
  Routine Pause() {
    Note("two");
    co_await EndOfFrame{};
  }
  void Note(std::string_view step) { _journal.push_back(Object().name + " " + std::string{step}); }

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnMessage(std::string_view operation, const std::any&) override { Note(operation); }

  Journal& _journal;
};

// With mustFollow set and follows left empty, OnFrame throws before it counts the frame.
struct Stepper : Component {
  int frames = 0, fixedSteps = 0;
  Ref<SceneObject> follows;
  bool mustFollow = false;

 private:
  void OnFixedStep() override { ++fixedSteps; }
  void OnFrame() override {
    if (mustFollow) Object().SetPosition(follows->Position());
    ++frames;
  }
};

class SceneRuntime : public RuntimeTest {
 protected:
  Witness& StartedWitness(std::string name, SceneObject* parent = nullptr) {
    auto& witness = CreateObject(std::move(name), parent).Add<Witness>(journal);
    RunFrames();
    // Removes the wake, enable and start notes, and also whatever earlier witnesses wrote.
    journal.clear();
    return witness;
  }
};

TEST_F(SceneRuntime, AComponentLivesItsStepsInOrderAndItsRefEmptiesAtTheEndOfTheFrame) {
  const auto& lamp = CreateTemplate("lamp", [this](SceneObject& object) {
    object.Add<Witness>(journal);
    journal.push_back("built");
  });
  // The builder finishes before the copy wakes, which is why "built" precedes "lamp wake" in the
  // journal.
  const Ref copy = lamp.Instantiate();
  RunFrames();
  copy->SetActive(false);
  // Switching an object off and on repeats disable and enable, but not wake or start.
  copy->SetActive(true);
  Destroy(*copy);
  EXPECT_TRUE(copy);
  RunFrames();

  EXPECT_THAT(journal, ElementsAre("built", "lamp wake", "lamp enable", "lamp start", "lamp disable",
                                   "lamp enable", "lamp disable", "lamp destroy"));
  // A new object may take over the destroyed one's storage, and the old reference must not come to
  // life with it.
  CreateObject("reuses the slot");
  EXPECT_FALSE(copy);
}

TEST_F(SceneRuntime, AThrowingStepIsLoggedWithItsPathAndTheOthersGoOn) {
  CreateObject("Street").AddChild("Dog").Add<Stepper>().mustFollow = true;
  const auto& bystander = Make<Stepper>();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("Street/Dog (Stepper): used an empty reference"));
  EXPECT_EQ(bystander.frames, 1);
}

TEST_F(SceneRuntime, FixedStepsFollowGameTimeWhichCanBeHeld) {
  auto& stepper = Make<Stepper>();
  // The extra hundredth puts the reading between two fixed steps: 1.01 / 0.02 = 50.5, so exactly
  // 50 have run whatever the rounding.
  RunSeconds(1.01f);
  runtime->HoldGameTime(true);
  RunSeconds(1);
  EXPECT_EQ(stepper.fixedSteps, 50);
  EXPECT_NEAR(Time::RealNow() - Time::Now(), 1, 1e-3);

  stepper.SetEnabled(false);
  const int frames = stepper.frames;
  RunFrames(5);
  EXPECT_EQ(stepper.frames, frames);
}

TEST_F(SceneRuntime, ARoutineOutlivesDisablingButNotDeactivationAndAnInvocationOutlivesBoth) {
  auto& a = StartedWitness("a");
  auto& b = StartedWitness("b");
  a.StartRoutine(a.Count());
  b.StartRoutine(b.Count());
  b.Invoke("Ring", 0.5f, &Witness::Ring);
  b.InvokeRepeating("Cancelled", 0.1f, 0.1f, &Witness::Ring);
  // Cancelling goes by name, so "Ring" survives although it calls the same method.
  b.CancelInvoke("Cancelled");
  a.SetEnabled(false);
  b.Object().SetActive(false);

  RunFrames(59);
  // The ring at 0.5 s comes from an inactive object. Its routine is gone, while that of the merely
  // disabled component goes on in frame 60.
  EXPECT_THAT(journal, ElementsAre("a one", "b one", "a disable", "b disable", "b ring"));
  journal.clear();
  RunFrames();
  EXPECT_THAT(journal, ElementsAre("a two", "a three"));
}

TEST_F(SceneRuntime, WiredListenersRunFirstStayThroughAClearAndAllLapseWithTheirOwner) {
  auto& bell = StartedWitness("bell");
  Event<int> event;
  event.Add(*this, [&](int value) {
    journal.push_back("code " + std::to_string(value));
    // Clearing in the middle of a raise takes effect from the next one: the recorded listener
    // still hears 7 but not 8. The wired listener survives.
    event.Clear();
  });
  Record(event, "cleared during the raise");
  event.Wire(bell, &Witness::Ring);
  event(7);
  event(8);
  EXPECT_THAT(journal, ElementsAre("bell ring", "code 7", "cleared during the raise", "bell ring"));

  journal.clear();
  event.SetWiredEnabled(0, false);
  event.AddOnce(bell, &Witness::Ring);
  // Adding the same method of the same owner twice leaves one listener, so 9 rings once; the wired
  // one has just been switched off.
  event.AddOnce(bell, &Witness::Ring);
  event(9);
  EXPECT_THAT(journal, ElementsAre("bell ring"));

  Destroy(bell);
  RunFrames();
  journal.clear();
  event(10);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneRuntime, ASceneWakesWholeAndALoadSparesOnlyWhatIsKept) {
  auto& scenes = Service<Scenes>();
  scenes.Register("Scenes/Town.scene", [&] {
    CreateObject("first").Add<Witness>(journal);
    // Wakes this object ahead of the one created before it. Nothing wakes until the builder has
    // returned.
    scenes.WakeFirst(CreateObject("save").Add<Witness>(journal));
    journal.push_back("built");
  });
  const Ref kept = CreateObject("kept");
  const Ref left = CreateObject("left");
  kept->KeepAcrossScenes();

  // One scene is registered, so index 0 is the only valid one. A bad index is refused with an
  // error and loads nothing.
  EXPECT_FALSE(scenes.Load(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Refused to load scene 1")));
  scenes.LoadWithProgress(0);
  EXPECT_EQ(scenes.Progress(), 0);
  ASSERT_TRUE(RunUntil([&] { return scenes.ActiveName() == "Town"; }));

  EXPECT_THAT(journal, ElementsAre("built", "save wake", "save enable", "first wake", "first enable"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
  Relaunch();
  EXPECT_FALSE(kept);
}

TEST_F(SceneRuntime, LookUpsAndMessagesPassOverInactiveObjects) {
  auto& top = StartedWitness("top");
  auto& hidden = StartedWitness("hidden", &top.Object());
  auto& leaf = StartedWitness("leaf", &top.Object());
  hidden.Object().tag = leaf.Object().tag = "Enemy";
  hidden.Object().SetActive(false);
  journal.clear();

  // Results follow the hierarchy. Switching hidden off removes its whole entry, and for the tag
  // makes the look-up go on to leaf, which comes later.
  EXPECT_THAT(FindAllInScene<Witness>(), ElementsAre(&top, &leaf));
  EXPECT_THAT(FindAllInScene<Witness>(Inactive::Include), ElementsAre(&top, &hidden, &leaf));
  EXPECT_EQ(FindTagged("Enemy"), &leaf.Object());
  // Messages start with the object itself, then go up or down.
  SendToParents(leaf.Object(), "up");
  SendToChildren(top.Object(), "down");
  EXPECT_THAT(journal, ElementsAre("leaf up", "top up", "top down", "leaf down"));
}

TEST_F(SceneRuntime, PosesComposeInLeftHandedSpaceAndSurviveAChangeOfParent) {
  auto& wagon = CreateObject("wagon");
  auto& lamp = wagon.AddChild("lamp", {0, 0, 1});
  EXPECT_EQ(lamp.Position(), Vec3(0, 0, 1));
  wagon.SetLocalScale(2);
  wagon.SetEuler({0, 90, 0});
  // A yaw of 90 degrees turns +Z to +X, and the scale stretches the offset of 1 to 2.
  EXPECT_LT(glm::distance(lamp.Position(), Vec3{2, 0, 0}), 1e-5);

  lamp.SetParent(nullptr);
  EXPECT_LT(glm::distance(lamp.Position(), Vec3{2, 0, 0}), 1e-5);
  // Losing the parent keeps the world pose, so the lamp's own scale has to take over the wagon's
  // 2.
  EXPECT_EQ(lamp.LocalScale(), Vec3{2});

  lamp.SetEuler({-30, -100, 20});
  // Angles are read back between 0 and 360: -30 becomes 330 and -100 becomes 260.
  EXPECT_LT(glm::distance(lamp.Euler(), Vec3{330, 260, 20}), 1e-3);
  EXPECT_GT(lamp.Forward().y, 0) << "a negative pitch looks up";
}

}  // namespace

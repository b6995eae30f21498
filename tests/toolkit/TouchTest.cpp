/*
 * Plays out finger and mouse input against snapping zones, the touch spawner, the input bridge and
 * the software cursor. World points are turned into screen points by the test camera, so a test
 * can press, drag and lift where an object stands. Each gesture is followed by a few frames, in
 * which events are raised, physics contacts are found and objects move.
 */
#include "platform/input/FingerSelectable.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Sprite.h"
#include "tests/support/PhysicsTest.h"
#include "toolkit/policy/KRV_Policy.h"
#include "toolkit/touch/Snapping.h"
#include "toolkit/touch/SoftwareCursor.h"
#include "toolkit/touch/TouchInput.h"
#include "toolkit/touch/TouchPrefabSpawner.h"

namespace {

using testing::ElementsAre;

class Touching : public PhysicsTest {
 protected:
  // Uses finger 0, as do DragTo and Lift, so a test has one finger down at a time.
  void PressAt(Vec3 point) {
    input.PressFinger(0, Vec2{camera.WorldToScreen(point)});
    RunFrames(3);
  }
  void DragTo(Vec3 point) {
    input.MoveFinger(0, Vec2{camera.WorldToScreen(point)});
    RunFrames(3);
  }
  void Lift() {
    // Releases the finger where it is, so that lifting adds no movement. A finger must be down, or
    // at() throws.
    input.ReleaseFinger(0, input.Fingers().at(0).position);
    RunFrames(3);
  }

  // Builds a trigger box 2 units wide. The snap point lies 1 unit in front of its centre, so a
  // snapped object ends at z = 9 in a zone at z = 10, and the ghost's renderer takes the accept or
  // denied colour.
  static SnapTargetZone& AddZone(Vec3 position, std::vector<std::string> kinds) {
    SceneObject& object = AddBox("Zone", position, Vec3{2});
    object.Get<Collider>().isTrigger = true;
    auto& zone = object.Add<SnapTargetZone>();
    zone._SnapZonePoint = object.AddChild("Point", {0, 0, -1});
    zone.GhostVisible = object.AddChild("Ghost").Add<MeshRenderer>().Object();
    zone.GhostVisibilityColor = true;
    zone.SnapPolicy = std::move(kinds);
    return zone;
  }

  Input& input = Service<Input>();
  // The tag is set while the camera is being made, so that code looking for the main camera can
  // find this one.
  Camera& camera = Make<Camera>([](Camera& made) { made.Object().tag = "MainCamera"; });
};

TEST_F(Touching, AnObjectLetGoSnapsIntoTheNearerZoneAndFreesItWhenLifted) {
  SnapTargetZone& far = AddZone({-1, 0, 10}, {"Boot"});
  SnapTargetZone& near = AddZone({1, 0, 10}, {"Boot", "Hat"});
  SceneObject& hat = AddCrate("Hat", {0, 4, 10}, BodyKind::Kinematic).Object();
  auto& pickable = hat.Add<SnapPickable>();
  pickable.Policy = hat.Add<KRV_Policy>();
  pickable.SnapPolicy = "Hat";
  auto& handle = hat.Add<FingerSelectable>();
  handle.draggable = true;
  handle.HeldChanged.Wire(pickable, &SnapPickable::ChangePicked);
  Record(pickable.SnappedWrongArea, "wrong");
  Record(pickable.SnappedCorrectArea, "correct");
  Record(near.Enter, "enter");
  Record(near.Exit, "exit");

  PressAt(hat.Position());
  // The zones meet at x = 0, so at 0.3 the hat touches both. The near centre is 0.7 away and the
  // far one 1.3, and only the near zone accepts "Hat".
  DragTo({0.3f, 0, 10});
  EXPECT_EQ(near._Rend->material.color, near.AcceptColor);
  Lift();
  // The hat jumps from where it was dropped to the snap point, at x = 1 and z = 10 - 1.
  EXPECT_THAT(hat.Position(), IsNear(Vec3{1, 0, 9}));
  EXPECT_TRUE(near._ZoneFull && !far._ZoneFull);

  PressAt(hat.Position());
  // Leaving frees the near zone while the hat is still held; no drop is needed. The far zone lists
  // only "Boot" and shows its denied colour.
  DragTo({-1, 0, 9});
  EXPECT_FALSE(near._ZoneFull);
  EXPECT_EQ(far._Rend->material.color, far.DeniedColor);
  EXPECT_THAT(journal, ElementsAre("enter", "wrong", "correct", "exit"));

  // Without a policy nothing counts as a zone.
  SceneObject& rock = AddCrate("Rock", {1, 0, 10}, BodyKind::Kinematic).Object();
  // The rock stands inside the near zone, which is free again, yet it neither moves to the snap
  // point nor fills the zone.
  rock.Add<SnapPickable>();
  RunFrames(3);
  EXPECT_THAT(rock.Position(), IsNear(Vec3{1, 0, 10}));
  EXPECT_FALSE(near._ZoneFull);
}

TEST_F(Touching, TheSpawnerHandsOutItsObjectsUnderTheFingerOnceEach) {
  auto& spawner = Make<TouchPrefabSpawner>();
  // Only the hat can be dragged. The same gesture therefore carries the hat up to y = 2 and leaves
  // the rock where it was created.
  spawner.Objects = {
      CreateTemplate("Hat", [](SceneObject& hat) { hat.Add<FingerSelectable>().draggable = true; }),
      CreateTemplate("Rock", [](SceneObject&) {})};
  spawner.ActivatedSpawner();
  input.FingerDown.Wire(spawner, &TouchPrefabSpawner::CreateObject);
  input.FingerUp.Wire(spawner, &TouchPrefabSpawner::DeselectLastObject);
  Record(spawner.SpawnObject, "spawned");
  Record(spawner.ObjectFinished, "finished");
  // There are three touches for two objects: the last one finds nothing left to create, so
  // "spawned" appears only twice.
  for (int touch = 0; touch < 3; ++touch) {
    PressAt({1, 0, 10});
    DragTo({1, 2, 10});
    Lift();
  }
  EXPECT_THAT(journal, ElementsAre("spawned", "spawned", "finished", "finished"));
  EXPECT_THAT(spawner._CreatedObjects.at(0)->Position(), IsNear(Vec3{1, 2, 10}));
  EXPECT_THAT(spawner._CreatedObjects.at(1)->Position(), IsNear(Vec3{1, 0, 10}));
}

TEST_F(Touching, TheBridgeReportsFingersOnlyWhileEnabled) {
  auto& bridge = Make<TouchInput>();
  Record(bridge.TouchDownPoint, "down");
  Record(bridge.TouchUpPoint, "up");
  Record(bridge.TouchFingerTabPoint, "tap");
  // The disabled pass repeats the same gesture and must add nothing, so the journal keeps one set
  // of entries, with the tap after the release.
  for (const bool enabled : {true, false}) {
    bridge.SetEnabled(enabled);
    PressAt({0, 0, 10});
    EXPECT_EQ(bridge.Touching, enabled);
    Lift();
  }
  EXPECT_THAT(journal, ElementsAre("down", "up", "tap"));
}

TEST_F(Touching, TheCursorShowsAClickAndAnimatesADoubleClick) {
  Make<SoftwareCursor>([](SoftwareCursor& cursor) {
    cursor.normalCursor = {Sprite::Named("pointer")};
    cursor.singleClickCursor = {Sprite::Named("hand")};
    cursor.cursorAnimation = {{Sprite::Named("star")}};
  });
  // Press and release come with no frame between them, so the cursor has to notice a click that is
  // already over.
  const auto click = [&] {
    input.Press(Control::LeftMouse);
    input.Release(Control::LeftMouse);
  };
  // RunUntil stops as soon as the picture appears, so a check that succeeds uses up only the time
  // it needed, while one expected to fail runs its full span.
  const auto showsWithin = [&](const char* icon, float seconds) {
    return RunUntil([&] { return input.cursor.picture == Sprite::Named(icon); }, seconds);
  };
  click();
  EXPECT_TRUE(showsWithin("hand", 0.05f));
  // A single click must not turn into the double-click animation. The pointer is back at most 0.4
  // s after the click, the sum of the three spans.
  EXPECT_FALSE(showsWithin("star", 0.25f));
  EXPECT_TRUE(showsWithin("pointer", 0.1f));

  click();
  // Six frames are short enough for the two clicks to count as a double click.
  RunFrames(6);
  click();
  EXPECT_TRUE(showsWithin("star", 0.1f));
  // The animation has one picture, so it gives way to the pointer almost at once.
  EXPECT_TRUE(showsWithin("pointer", 0.05f));

  input.isOverInterface = [](Vec2) { return true; };  // a button under the pointer
  click();
  EXPECT_FALSE(showsWithin("hand", 0.1f));
}

}  // namespace

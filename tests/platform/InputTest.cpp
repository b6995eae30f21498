/*
 * Feeds presses, moves and releases into the input service and checks what the game gets to see of
 * them. Input is queued and handed out as frames run, so a test runs frames before it looks. The
 * fixture records the finger signals by name in the journal, which makes their order and number
 * easy to compare.
 */
#include "platform/input/Input.h"

#include "platform/input/FingerSelectable.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "tests/support/RuntimeTest.h"

namespace {

using testing::ElementsAre;

class InputTest : public RuntimeTest {
 protected:
  InputTest() {
    Record(input.FingerDown, "down");
    Record(input.FingerUp, "up");
    Record(input.FingerTap, "tap");
    Record(input.FingerSwipe, "swipe");
  }

  Input& input = Service<Input>();
};

TEST_F(InputTest, ClicksWithinOneFrameAreSpreadOverFramesAndNoneIsLost) {
  for (int click = 0; click < 2; ++click) {
    input.Press(Control::LeftMouse);
    input.Release(Control::LeftMouse);
  }
  // Both clicks are queued by now, yet one frame reports only the first press, so a game that
  // polls once a frame cannot miss it. The left mouse button raises the finger signals too.
  RunFrames();
  EXPECT_THAT(journal, ElementsAre("down"));
  EXPECT_TRUE(input.WentDown(Control::LeftMouse));
  RunFrames(4);
  EXPECT_THAT(journal, ElementsAre("down", "up", "tap", "down", "up", "tap"));
  EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputTest, AQuickLongMoveIsASwipeAndASlowOneIsNeither) {
  for (const float seconds : {0.1f, 1.f}) {
    input.PressFinger(3, {100, 100});
    RunSeconds(seconds);
    // The finger goes 200 pixels either way. In 0.1 s that is a swipe, in 1 s neither a swipe nor
    // a tap.
    input.ReleaseFinger(3, {300, 100});
    RunFrames(2);
  }
  EXPECT_THAT(journal, ElementsAre("down", "up", "swipe", "down", "up"));
}

TEST_F(InputTest, AFingerRemembersThatItBeganOverTheInterface) {
  input.isOverInterface = [](Vec2 position) { return position.y < 100; };
  input.PressFinger(0, {50, 50});
  input.MoveFinger(0, {50, 500});
  RunFrames(2);
  ASSERT_EQ(input.Fingers().size(), 1u);
  // The finger has left the interface, which ends at y = 100, but the flag keeps the answer from
  // where it landed.
  EXPECT_TRUE(input.Fingers()[0].beganOverInterface);
  EXPECT_EQ(input.Fingers()[0].Movement(), Vec2(0, 450));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfKeysAndFingers) {
  input.Press(Control::A);
  input.PressFinger(0, {50, 50});
  RunFrames();
  EXPECT_EQ(input.Axis("Horizontal"), -1);
  input.ReleaseEverything();
  RunFrames(2);
  EXPECT_EQ(input.Axis("Horizontal"), 0);
  EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputTest, OnlyAFingerThatLandsOnASelectableDragsIt) {
  auto& camera = Make<Camera>([](Camera& it) { it.Object().tag = "MainCamera"; });
  auto& crate = Make<FingerSelectable>([](FingerSelectable& it) {
    it.draggable = true;
    it.Object().Add<BoxCollider>();
    it.Object().SetPosition({0, 0, 10});
  });
  const Vec2 onCrate = camera.WorldToScreen(crate.Object().Position());
  const Vec2 drag{0, 200};
  // The first finger lands 200 pixels below the crate and moves onto it, which must neither select
  // nor shift it. The second lands on the crate and takes it along.
  for (const Vec2& from : {onCrate - drag, onCrate}) {
    input.PressFinger(0, from);
    input.MoveFinger(0, from + drag);
    RunFrames(2);
    EXPECT_EQ(crate.IsSelected(), from == onCrate);
    input.ReleaseFinger(0, from + drag);
    RunFrames(2);
  }
  EXPECT_FALSE(crate.IsSelected());
  // The crate moved by one drag, not two.
  EXPECT_NEAR(camera.WorldToScreen(crate.Object().Position()).y, onCrate.y + drag.y, 0.5f);
}

}  // namespace

/*
 * Checks where rectangles end up once anchors, stretching, parents and layouts have had their say.
 * Each test builds a small tree under one canvas, changes something and compares positions worked
 * out by hand. Anchored positions answer at once, while stack and grid layouts do their work in a
 * frame, so those tests call RunFrames before they look.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiText.h"
#include "tests/support/RuntimeTest.h"

#include "platform/scene/ObjectTemplate.h"

namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  // Depth is dropped, so both Vec2 and Vec3 values can be matched.
  return glm::distance(Vec2{arg}, Vec2{x, y}) < 0.01f;
}

class UiLayoutTest : public RuntimeTest {
 protected:
  SceneObject& canvas = Make<Canvas>().Object();
};

TEST_F(UiLayoutTest, AnchoredLocalAndWorldPositionsAgreeWhicheverIsSet) {
  UiRect& panel = AddRect(canvas, "Panel", {100, 0}, {400, 200});
  panel.Object().SetLocalScale(2);
  UiRect& badge = AddRect(panel.Object(), "Badge").Pin(Anchor::kTopRight, {-10, -10});
  // The panel's top right corner is (200, 100) from its centre, and 10 inwards gives (190, 90).
  // The panel's scale of 2 and its place at x = 100 make that (480, 180) in the world.
  EXPECT_THAT(badge.Object().LocalPosition(), IsAt(190, 90));
  EXPECT_THAT(badge.Object().Position(), IsAt(480, 180));

  badge.Object().SetPosition({100, 0, 0});
  EXPECT_THAT(badge.AnchoredPosition(), IsAt(-200, -100));

  // Resizing keeps the anchored offset, not the place: the corner moves to (300, 100), so the
  // local position becomes (100, 0).
  panel.SetSize({600, 200});
  EXPECT_THAT(badge.AnchoredPosition(), IsAt(-200, -100));
  EXPECT_THAT(badge.Object().LocalPosition(), IsAt(100, 0));
}

TEST_F(UiLayoutTest, AStretchedRectangleFollowsThroughAPlainGroup) {
  UiRect& panel = AddRect(canvas, "Panel", {}, {400, 200});
  // The insets are left, top, right and bottom. The panel reaches from (-300, -200) to (300, 200)
  // after the change, which leaves (-290, -160) to (270, 180). The group between them has no
  // rectangle of its own.
  UiRect& inner = AddRect(panel.Object().AddChild("Group"), "Inner").Stretch({10, 20, 30, 40});
  panel.SetSize({600, 400});
  EXPECT_THAT(inner.WorldArea().min, IsAt(-290, -160));
  EXPECT_THAT(inner.WorldArea().max, IsAt(270, 180));
}

TEST_F(UiLayoutTest, ANewParentKeepsEitherThePlaceOrTheAnchoring) {
  const ObjectTemplate& toast = CreateTemplate("Toast", [](SceneObject& copy) {
    copy.Add<UiRect>().Pin(Anchor::kTop, {0, -50});
  });
  SceneObject& copy = toast.Instantiate();
  copy.SetParent(&canvas, Keep::LocalPose);
  // The top edge of the canvas is at 1200, and the pin lies 50 below it.
  EXPECT_THAT(copy.Position(), IsAt(0, 1150));

  copy.SetParent(&AddRect(canvas, "Panel", {100, 0}, {400, 200}).Object(), Keep::WorldPose);
  // Switching the copy off and on must not bring back the place it had under its old anchoring.
  copy.SetActive(false);
  copy.SetActive(true);
  EXPECT_THAT(copy.Position(), IsAt(0, 1150));
}

TEST_F(UiLayoutTest, ARowFollowsItsChildrenAsTheyHideMoveAndGo) {
  SceneObject& row = AddRect(canvas, "Row").Object();
  row.Add<StackLayout>(Stacking::Row, 20).fitsContent = true;
  SceneObject& first = AddRect(row, "First").Object();
  SceneObject& second = AddRect(row, "Second").SetPivot(Anchor::kBottom).Object();
  SceneObject& third = AddRect(row, "Third").Object();
  AddRect(row, "Backdrop").ignoresLayout = true;
  RunFrames();
  // Three children of 100 with two gaps of 20 make 340, so the first is centred at -170 + 50. The
  // second stands at -50 because its pivot is on its lower edge. The backdrop takes no room.
  EXPECT_THAT(first.Position(), IsAt(-120, 0));
  EXPECT_THAT(second.Position(), IsAt(0, -50));

  second.SetActive(false);
  third.SetSiblingIndex(0);
  RunFrames();
  // Only the third and the first remain, in that order, 220 wide: -110 + 100 + 20 + 50 = 60.
  EXPECT_THAT(first.Position(), IsAt(60, 0));
  EXPECT_THAT(row.Get<UiRect>().Size(), IsAt(220, 100));

  Destroy(third);
  RunFrames(2);
  EXPECT_THAT(first.Position(), IsAt(0, 0));

  // With nothing changed, a tween may have its way.
  first.SetLocalPosition({7, 7, 0});
  RunFrames(3);
  EXPECT_THAT(first.Position(), IsAt(7, 7));
}

TEST_F(UiLayoutTest, NestedGroupsAndFittedTextSettleInOneFrame) {
  UiRect& column = AddRect(canvas, "Column", {}, {400, 0}).SetPivot(Anchor::kTop);
  auto& stack = column.Object().Add<StackLayout>(Stacking::Column);
  stack.fitsContent = stack.stretchesAcross = true;
  SceneObject& story = AddRect(column.Object(), "Story").Object();
  auto& text = story.Add<UiText>("Wanted", TextFormat{.size = 50, .wraps = true});
  story.Add<FitToText>();
  SceneObject& grid = AddRect(column.Object(), "Grid").Object();
  grid.Add<GridLayout>(2, Vec2{100, 80}, Vec2{10, 10}).fitsContent = true;
  for (int cell = 0; cell < 3; ++cell) AddRect(grid, "Cell");
  RunFrames();
  // One line of text takes 50 and two grid rows take 80 + 10 + 80, together 220. The third cell
  // opens the second row, so its centre is 50 + 80 + 10 + 40 = 180 below the top.
  EXPECT_THAT(column.Size(), IsAt(400, 220));
  EXPECT_THAT(grid.Child(2).Position(), IsAt(-55, -180));

  text.SetText("Wanted dead or alive");
  RunFrames();
  // The longer text wraps to a second line, which pushes the grid down by 60.
  EXPECT_THAT(grid.Child(2).Position(), IsAt(-55, -240));
}

TEST_F(UiLayoutTest, TheCanvasFitsAWideWindow) {
  auto& interface = Service<Interface>();
  interface.SetScreenSize(1600, 1200);
  // The height decides the scale: 1200 pixels show 2400 units, 0.5 pixels each. So x = 540 lands
  // at 800 + 270 = 1070, and the window's left edge lies at -800 / 0.5 = -1600.
  EXPECT_THAT(interface.CanvasToScreen({540, 1200}), IsAt(1070, 1200));
  EXPECT_THAT(interface.ScreenToCanvas({0, 0}), IsAt(-1600, -1200));
}

}  // namespace

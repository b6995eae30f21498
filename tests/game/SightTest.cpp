#include "tools/bot/Sight.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiPart.h"
#include "platform/ui/UiText.h"
#include "tests/support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A masked window of 400 × 100 at the middle of the canvas, as a scrolling view shows a part of its content.
class SightTest : public RuntimeTest {
 protected:
  SceneObject& canvas = Make<Canvas>().Object();
  SceneObject& window = AddWindow();

  SceneObject& AddWindow() {
    SceneObject& object = AddRect(canvas, "Window", {}, {400, 100}).Object();
    object.Add<UiMask>();
    return object;
  }

  // A one-line text of the given width at that place in the window, set so that it fills its rectangle.
  UiText& AddText(std::string name, Vec2 position, bool isName, const std::string& text = "Deadwood Depot") {
    auto& label = AddRect(window, std::move(name), position, {10, 60})
                      .Object()
                      .Add<UiText>(text, TextFormat{.size = 40, .smallestScale = 1});
    label.Rect().SetSize(label.PreferredSize());
    label.isName = isName;
    return label;
  }
};

TEST_F(SightTest, ANameCutByTheSideOfAViewIsReportedAndAFreeTextIsNot) {
  const struct {
    std::string what;
    Vec2 position;
    bool isName, reported;
  } cases[] = {
      {"a name in full view", {0, 0}, true, false},
      {"a name cut by the right side", {200, 0}, true, true},
      {"a name cut by the left side", {-200, 0}, true, true},
      {"a free text cut by the right side", {200, 0}, false, false},
      {"a name scrolled out of sight", {900, 0}, true, false},
      {"a name that a list scrolls off at its top", {0, 60}, true, false},
  };
  for (const auto& [what, position, isName, reported] : cases) {
    UiText& text = AddText(what, position, isName);
    RunFrames();
    EXPECT_EQ(!Sight::ClippedTexts().empty(), reported) << what;
    Destroy(text.Object());
    RunFrames();
  }
}

// A map 1200 wide in a view 400 wide, its name across the view's right side: cut while the view rests, not
// while a finger drags it.
TEST_F(SightTest, ANameThatAScrollingViewCarriesAcrossItsSideIsJudgedOnlyAtRest) {
  auto& view = AddRect(canvas, "Map", {0, 300}, {400, 100}).Object().Add<ScrollView>();
  view.horizontal = true;
  view.vertical = false;
  view.content = AddRect(view.Object(), "Land", {}, {1200, 100}).Pin(Anchor::kLeft);
  auto& name = AddRect(view.content->Object(), "Name", {-200, 0}, {10, 60})
                   .Object()
                   .Add<UiText>("Deadwood Depot", TextFormat{.size = 40, .smallestScale = 1});
  name.Rect().SetSize(name.PreferredSize());
  name.isName = true;
  RunFrames();
  EXPECT_THAT(Sight::ClippedTexts(), ElementsAre(testing::HasSubstr("Name")));

  const Interface& interface = Service<Interface>();
  Input& input = Service<Input>();
  input.PressFinger(0, interface.CanvasToScreen({0, 300}));
  for (int step = 1; step <= 4; ++step) {
    input.MoveFinger(0, interface.CanvasToScreen({-10.f * step, 300}));
    RunFrames();
    EXPECT_FALSE(Sight::AtRest());
    EXPECT_THAT(Sight::ClippedTexts(), IsEmpty()) << "it moves with the finger";
  }
  input.ReleaseFinger(0, interface.CanvasToScreen({-40, 300}));
  RunSeconds(2);
  EXPECT_TRUE(Sight::AtRest());
  EXPECT_THAT(Sight::ClippedTexts(), ElementsAre(testing::HasSubstr("Name"))) << "at rest, still cut";
}

TEST_F(SightTest, ANameWithCharactersHeldBackIsCutShortAndOneThatSpillsIsReportedOnce) {
  UiText& typing = AddText("Typing", {}, true);
  typing.visibleCharacters = 5;
  EXPECT_THAT(Sight::ClippedTexts(), ElementsAre(testing::HasSubstr("Typing")));
  typing.visibleCharacters = UiText::kAllCharacters;
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());

  typing.Rect().SetSize({100, 60});  // it may not shrink, so it spills
  EXPECT_THAT(Sight::ClippedTexts(), ElementsAre(testing::EndsWith("Typing")));
}

}  // namespace

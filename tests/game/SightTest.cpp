#include "tools/bot/Sight.h"

#include "platform/ui/Canvas.h"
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

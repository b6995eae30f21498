/*
 * Plays a finger on the screen and checks which control answers and what it reports. Points are
 * given on the canvas, turned into screen pixels and handed to Input, and a frame runs after each
 * touch so that the interface can act on it. Clicks and other events add names to the journal; a
 * test that checks it in stages empties it with std::exchange. Where only the target matters,
 * HitAt asks the interface directly, without any touch.
 */
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "tests/support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points are in canvas units.
class UiTouchTest : public RuntimeTest {
 protected:
  // The button is 200 by 200, and a click on it writes its name to the journal.
  UiButton& AddButton(SceneObject& parent, const std::string& name, Vec2 position = {}) {
    auto& button = AddRect(parent, name, position, {200, 200}).Object().Add<UiButton>();
    Record(button.Clicked, name);
    return button;
  }

  void Press(Vec2 point) { Feed(&Input::PressFinger, point); }
  void Move(Vec2 point) { Feed(&Input::MoveFinger, point); }
  void Lift(Vec2 point) { Feed(&Input::ReleaseFinger, point); }
  void Tap(Vec2 point) {
    Press(point);
    Lift(point);
  }
  UiHit HitAt(Vec2 point) { return interface.HitAt(interface.CanvasToScreen(point)); }

  Interface& interface = Service<Interface>();
  Input& input = Service<Input>();
  SceneObject& canvas = Make<Canvas>().Object();

 private:
  // Each touch gets a frame of its own, so a Tap is a press in one frame and a lift in the next.
  // The same finger, number 0, is used throughout.
  void Feed(void (Input::*touch)(int, Vec2), Vec2 point) {
    (input.*touch)(0, interface.CanvasToScreen(point));
    RunFrames();
  }
};

TEST_F(UiTouchTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  UiButton& button = AddButton(canvas, "click");
  Record(button.Pressed, "down");
  Record(button.Released, "up");
  Tap({90, 90});
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("down", "up", "click"));

  // Lifting outside still releases the button but does not click it. A press that began outside
  // adds nothing, even though it is lifted on the button.
  Press({0, 0});
  Lift({300, 0});
  Press({300, 0});
  Lift({0, 0});
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("down", "up"));

  // A button destroyed under the finger reports neither its release nor a click.
  Press({0, 0});
  Destroy(button.Object());
  RunFrames();
  Lift({0, 0});
  EXPECT_THAT(journal, ElementsAre("down"));
}

TEST_F(UiTouchTest, APressReachesOnlyTheTopmostThingThatCatchesIt) {
  UiButton& low = AddButton(canvas, "low");
  AddRect(canvas, "Decoration").Object().Add<UiImage>();
  EXPECT_EQ(HitAt({0, 0}).control.Get(), &low);
  // IsOver takes screen pixels, not canvas units, so this point is close to a corner of the
  // window, far from the button.
  EXPECT_FALSE(interface.IsOver({5, 5}));

  Canvas& window = Make<Canvas>();
  auto& group = window.Object().Add<UiGroup>();
  auto& backdrop = AddRect(window.Object(), "Backdrop").Object().Add<UiImage>();
  // The rectangle is only 100 by 100, yet with coversWindow it catches touches out to the corner
  // at (5, 5). It has no control, so what it catches goes to nobody.
  backdrop.touchTarget = backdrop.coversWindow = true;
  UiButton& high = AddButton(window.Object(), "high", {0, 500});
  EXPECT_FALSE(HitAt({0, 0}).control);
  EXPECT_TRUE(interface.IsOver({5, 5}));
  EXPECT_EQ(HitAt({0, 500}).control.Get(), &high);

  // A group that is not interactable still stops the touch: the object is hit, but no control is
  // offered.
  group.interactable = false;
  EXPECT_EQ(HitAt({0, 500}).object.Get(), &high.Object());
  EXPECT_FALSE(HitAt({0, 500}).control);

  // Sorted below the first canvas, the window no longer covers the low button.
  window.sortOrder = -1;
  EXPECT_EQ(HitAt({0, 0}).control.Get(), &low);
  group.catchesTouches = false;
  EXPECT_FALSE(HitAt({0, 500}).object);
}

TEST_F(UiTouchTest, HitsFollowScaleAndRotation) {
  SceneObject& button = AddButton(canvas, "button").Object();
  button.SetLocalScale({3, 0.5f, 1});
  button.SetLocalEuler({0, 0, 90});
  // The scale makes the button 600 by 100, and the quarter turn stands it upright: 300 up and down
  // from the centre, 50 to each side. So 280 up is inside and 80 across is outside.
  EXPECT_TRUE(HitAt({0, 280}).control);
  EXPECT_FALSE(HitAt({80, 0}).control);
  button.SetLocalScale(0);
  EXPECT_FALSE(HitAt({0, 0}).control);
}

TEST_F(UiTouchTest, AButtonInTheWorldIsHitWhereTheCameraShowsIt) {
  Camera& camera = Make<Camera>();
  camera.Object().tag = "MainCamera";
  camera.Object().SetEuler({10, 80, 0});
  SceneObject& sign = CreateObject("Sign");
  sign.SetPosition({10, 0, 1});
  sign.Add<Canvas>(WorldPlacement{});
  const UiButton& button = AddButton(sign, "sign", {0, 150});

  // Canvas point (0, 150) is expected 1.5 world units along the camera's up, so 100 canvas units
  // make one world unit and the sign faces the camera.
  const Vec2 seen = camera.WorldToScreen(sign.Position() + camera.Object().Up() * 1.5f);
  EXPECT_LT(glm::distance(interface.ScreenPointOf(button.Object()), seen), 0.1);
  EXPECT_EQ(interface.HitAt(seen).control.Get(), &button);
  EXPECT_FALSE(interface.IsOver(camera.WorldToScreen(sign.Position())));

  // This puts the button at exactly the opposite point through the camera, which would project to
  // the same pixel if depth were not looked at.
  sign.SetPosition(-sign.Position() - camera.Object().Up() * 3.f);
  EXPECT_FALSE(interface.IsOver(seen)) << "it is behind the camera";
}

TEST_F(UiTouchTest, ADragFromAButtonScrollsCoastsAndStopsAtTheEnd) {
  auto& view = AddRect(canvas, "View", {}, {400, 600}).Object().Add<ScrollView>();
  view.content = AddRect(view.Object(), "Content", {}, {400, 1500}).Pin(Anchor::kTop);
  AddButton(view.content->Object(), "first", {0, 450});
  UiButton& last = AddButton(view.content->Object(), "last", {0, -650});
  EXPECT_FALSE(HitAt(last.Object().Position()).object) << "it is masked";

  Press({0, 0});
  for (int step = 1; step <= 5; ++step) Move({0, step * 50});
  // The content has followed the whole 250 of the drag, and the button under the finger has lost
  // its click to it.
  EXPECT_NEAR(view.content->AnchoredPosition().y, 250, 0.1);
  Lift({0, 250});
  EXPECT_THAT(journal, IsEmpty());

  RunSeconds(3);
  // The end is reached when 1500 of content has moved up by all but the 600 in view. The last
  // button is then at 450 - 650 = -200, where the next press lands.
  EXPECT_NEAR(view.content->AnchoredPosition().y, 900, 0.1);
  Press({0, -200});
  // A shift this small is still a click and not a drag.
  Lift({5, -190});
  EXPECT_THAT(journal, ElementsAre("last"));
}

// Steps of 100 from the start of a content 1500 wide in a view 300 wide: each drag ends on a whole step, the
// view being at rest only once it lies there.
TEST_F(UiTouchTest, AViewWithARestingStepEndsEveryDragOnAWholeStep) {
  auto& view = AddRect(canvas, "View", {}, {300, 200}).Object().Add<ScrollView>();
  view.horizontal = true;
  view.vertical = false;
  view.restingStep = 100;
  view.content = AddRect(view.Object(), "Content", {}, {1500, 200}).Pin(Anchor::kLeft);
  const auto place = [&] { return view.content->AnchoredPosition().x; };
  EXPECT_TRUE(view.AtRest());

  // Held still before the lift, so that it does not coast.
  const struct {
    std::string what;
    // Each case goes on from where the one before it came to rest: 0 - 130 returns to -100, -100 -
    // 170 = -270 goes on to -300, and the last two stop at the ends, 0 and 300 - 1500 = -1200.
    float drag, rest;
  } cases[] = {{"a third of a step back", -130, -100},
               {"two thirds of a step on", -170, -300},
               {"past the start", 400, 0},
               {"past the end", -1500, -1200}};
  for (const auto& [what, drag, rest] : cases) {
    SCOPED_TRACE(what);
    Press({0, 0});
    for (int step = 1; step <= 5; ++step) Move({drag * step / 5, 0});
    RunSeconds(0.5f);
    EXPECT_FALSE(view.AtRest()) << "a finger holds it";
    Lift({drag, 0});
    RunSeconds(2);
    EXPECT_NEAR(place(), rest, 0.01f);
    EXPECT_TRUE(view.AtRest());
  }

  Press({0, 0});
  for (int step = 1; step <= 5; ++step) Move({60.f * step, 0});
  Lift({300, 0});
  const float lifted = place();
  RunFrames(3);
  EXPECT_FALSE(view.AtRest()) << "it coasts";
  RunSeconds(3);
  EXPECT_GT(place(), lifted + 100) << "a fling carries it on";
  // std::remainder measures to the nearest multiple on either side, so a place just short of a
  // step also counts as near 0, and negative places need no special care.
  EXPECT_NEAR(std::remainder(place(), 100.f), 0, 0.01f);
  EXPECT_TRUE(view.AtRest());
}

TEST_F(UiTouchTest, ASliderFollowsTheFingerWithinItsTrack) {
  auto& slider = AddRect(canvas, "Slider", {100, 0}, {400, 100}).Object().Add<UiSlider>();
  slider.handle = AddRect(slider.Object(), "Handle");
  Press({0, 0});
  // The track runs from x = -100 to 300, so 0 is a quarter of the way. The finger may later leave
  // the track on both axes; the value stops at 1.
  EXPECT_NEAR(slider.Value(), 0.25, 0.001);
  Move({500, 300});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_FLOAT_EQ(slider.handle->Object().Position().x, 300);
}

TEST_F(UiTouchTest, AFieldTakesWholeCharactersWhileItIsEdited) {
  auto& field = AddRect(canvas, "Name").Object().Add<TextField>();
  field.label = field.Object().Add<UiText>();
  field.longest = 5;
  field.EditingEnded.Add(*this, [this](const std::string& text) { journal.push_back(text); });
  // Text typed before the field is tapped must not reach it.
  input.Type("unheard");
  Tap({0, 0});
  RunFrames();
  input.Type("<b>Zoë");
  RunFrames();
  // Six characters were typed and five kept, "<b>Zo". They are counted as typed; read as markup,
  // the tag would not count.
  EXPECT_EQ(field.label->CharacterCount(), 5);

  field.SetText("Zoë");
  // Backspace removes the whole ë, which is two bytes in UTF-8. The tap outside then ends the
  // editing and reports the text.
  input.Press(Control::Backspace);
  RunFrames();
  Tap({300, 0});
  EXPECT_THAT(journal, ElementsAre("Zo"));
}

}  // namespace

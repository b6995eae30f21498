/*
 * Turns gestures into input for one finger. Down, DragBy and Up each pass one event to Input and
 * then run a frame, so the game has handled it before the next one comes; taps, swipes and
 * scrolling are built from these three. _finger keeps the last point, from which the next drag
 * goes on and at which the finger is lifted.
 */
#include "tools/bot/Hands.h"

#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kFinger = 0;
constexpr int kMostScrollStrokes = 40;

// At least one frame, however short the time: 0.3 seconds make 18 frames, and 0 still makes 1.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds / Hands::kFrameSeconds)); }

}  // namespace

void Hands::Wait(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) _runFrame();
}

bool Hands::WaitUntil(const std::function<bool()>& done, float seconds) {
  // Unlike Wait, this has no least number of frames: with 0 seconds the condition is asked once
  // and no frame runs. It is asked again after the last frame, so an outcome in that frame still
  // counts.
  for (int left = RoundToInt(seconds / kFrameSeconds); !done(); --left) {
    if (left <= 0) return false;
    _runFrame();
  }
  return true;
}

void Hands::Down(Vec2 point) {
  _finger = point;
  Service<Input>().PressFinger(kFinger, _finger);
  _runFrame();
}

void Hands::DragBy(Vec2 pixels) {
  _finger += pixels;
  Service<Input>().MoveFinger(kFinger, _finger);
  _runFrame();
}

void Hands::Up() {
  Service<Input>().ReleaseFinger(kFinger, _finger);
  _runFrame();
}

void Hands::TapAt(Vec2 point) {
  Down(point);
  Up();
}

void Hands::Swipe(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  const int frames = FramesIn(seconds);
  for (int frame = 0; frame < frames; ++frame) DragBy((to - from) / static_cast<float>(frames));
  Up();
}

bool Hands::Tap(const UiControl& control) {
  const auto point = Sight::PointOf(control);
  if (point) TapAt(*point);
  return point.has_value();
}

bool Hands::Tap(std::string_view path, float patience) {
  const UiControl* control = nullptr;
  // No frame runs between the check that finds the control and the tap, so the pointer is still
  // good when it is used.
  return WaitUntil([&] { return (control = Sight::Pressable(path)) != nullptr; }, patience) && Tap(*control);
}

bool Hands::ScrollTo(std::string_view path) {
  // Held as Refs and tested before each stroke, because the frames run by a stroke may close the
  // screen.
  const Ref target = Sight::Shown(path);
  const Ref view = target ? target->FindInParents<ScrollView>() : nullptr;
  const auto& interface = Service<Interface>();
  for (int stroke = 0; stroke < kMostScrollStrokes && target && view; ++stroke) {
    const Area window = view->Rect().WorldArea();
    // An axis that the view does not scroll gets a reach of 0, so an offset along it is ignored.
    // In a vertical view 1000 high the reach is 400, and an element less than 240 from the middle
    // is near enough.
    const Vec2 reach = window.Size() * 0.4f * Vec2{view->horizontal, view->vertical};
    const Vec2 before{target->Position()};
    const Vec2 pull = glm::clamp(window.Center() - before, -reach, reach);
    if (glm::length(pull) < glm::length(reach) * 0.6f) return true;

    const Vec2 from = interface.CanvasToScreen(window.Center());
    Down(from);
    constexpr int kSteps = 10;
    for (int step = 0; step < kSteps; ++step) {
      DragBy((interface.CanvasToScreen(window.Center() + pull) - from) / float{kSteps});
    }
    Wait(0.2f);  // so that the lift is no fling
    Up();
    Wait(0.5f);
    // A full stroke that moved the element by less than 10 means the list can go no further, so
    // being inside the window has to do.
    const bool atTheEnd = target && glm::distance(before, Vec2{target->Position()}) < 10;
    if (atTheEnd) return window.Contains(before);
  }
  return false;
}

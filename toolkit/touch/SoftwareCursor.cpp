/*
 * Swaps the cursor's look on a click and plays the animation if a second click follows in time.
 * `OnFrame` starts `ShowClick`, which holds `animationIsRunning` until it is done so that clicks
 * do not start a second run.
 */
#include "toolkit/touch/SoftwareCursor.h"

#include "platform/input/Input.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

void Wear(const CustomCursor& look) {
  CursorState& cursor = Service<Input>().cursor;
  cursor.picture = look.cursorTexture;
  cursor.hotSpot = look.hotSpot;
  cursor.drawnInSoftware = look.cursorMode == CustomCursor::Mode::Software;
}

bool Clicked() { return Service<Input>().WentDown(Control::LeftMouse); }

}  // namespace

void SoftwareCursor::OnEnable() {
  // A deactivation may have cut a click short.
  StopAllRoutines();
  // Left set by a routine that was cut off, the flag would keep `OnFrame` from starting another.
  animationIsRunning = false;
  Wear(normalCursor);
}

void SoftwareCursor::OnFrame() {
  if (Clicked() && !Service<Input>().IsMouseOverInterface() && !animationIsRunning) StartRoutine(ShowClick());
}

Routine SoftwareCursor::ShowClick() {
  animationIsRunning = true;
  clickTime = Time::Now();
  Wear(singleClickCursor);
  // Moves past the frame of the first click, which the loop would otherwise count as the second.
  co_await Seconds{Time::kFixedStep};

  bool clickedAgain = false;
  // With a first click at 10.0 and an interval of 0.3, a click at 10.2 starts the animation, while
  // one at 10.4 comes too late.
  while (!clickedAgain && Time::Now() - clickTime < doubleClickInterval) {
    clickedAgain = Clicked();
    co_await NextFrame{};
  }
  for (size_t frame = 0; clickedAgain && frame < cursorAnimation.size(); ++frame) {
    Wear(cursorAnimation[frame]);
    co_await NextFrame{};
  }
  animationIsRunning = false;
  Wear(normalCursor);
}

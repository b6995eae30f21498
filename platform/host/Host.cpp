/*
 * Runs the game loop: events first, then the window's size, one frame of the runtime, the cursor,
 * and a sleep until the next frame is due. Drawing is not called from the loop but hangs on the
 * runtime's Draw phase, where its time is measured to decide whether multisampling can stay on.
 */
#include "platform/host/Host.h"

#include <thread>
#include <utility>

#include "platform/host/FramePacer.h"
#include "platform/host/Screen.h"
#include "platform/host/Window.h"
#include "platform/host/internal/InputFeed.h"
#include "platform/render/Display.h"
#include "platform/render/Painter.h"
#include "platform/scene/Runtime.h"

namespace {

using Clock = FramePacer::Clock;

constexpr float kSlowDrawing = 1.f / 45;  // seconds
constexpr int kSlowFramesToEaseOff = 12;

float SecondsSince(Clock::time_point start) {
  return std::chrono::duration<float>(Clock::now() - start).count();
}

}  // namespace

Host::Host(Window& window, Runtime& runtime)
    : _window(window), _runtime(runtime), _feed(std::make_unique<InputFeed>(window)) {
  InstallService<Painter>();
  // Done here as well as in the loop, so that whatever is loaded before Run finds the window's
  // real size.
  FollowWindowSize();
  RunEveryFrame(Phase::Draw, *this, [this] { Draw(); });
}

// Defined here because the header only declares InputFeed, and deleting one needs the whole type.
Host::~Host() = default;

void Host::Run() {
  Clock::time_point lastFrame = Clock::now();
  FramePacer pacer{lastFrame};
  while (TakeEvents()) {
    FollowWindowSize();
    const Clock::time_point now = Clock::now();
    // The exchange yields the previous frame's start while storing this one's, so the time spent
    // sleeping counts towards the step.
    _runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    _feed->ShowCursor();
    // The clock is read again after the work. If the frame overran its beat, the due time is
    // already here and the sleep ends at once.
    std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), Service<Display>().targetFrameRate));
  }
  _runtime.Quit();
}

bool Host::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    // The feed comes before the runtime, so that on a loss of focus everything held is released
    // before the runtime hears of it.
    _feed->Take(event);
    if (event.type != SDL_WINDOWEVENT) continue;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _runtime.SetFocus(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _runtime.SetFocus(false);
  }
  return true;
}

void Host::FollowWindowSize() {
  const glm::ivec2 size = _window.PixelSize();
  if (Vec2{size} != Service<Display>().size) SetScreenSize(size.x, size.y);
}

void Host::Draw() {
  if (_window.IsMinimized()) return;
  const Clock::time_point start = Clock::now();
  Service<Painter>().PaintScreen();
  _window.ShowFrame();
  EaseOffIfSlow(SecondsSince(start));
}

// For the rest of the run, since going back and forth would make the edges flicker.
void Host::EaseOffIfSlow(float secondsDrawing) {
  // A slow frame adds one and a quick one takes one away, never below zero. Twelve slow frames in
  // a row reach the limit, while a lone hitch is soon forgotten.
  _slowFrames = std::max(_slowFrames + (secondsDrawing > kSlowDrawing ? 1 : -1), 0);
  if (_slowFrames >= kSlowFramesToEaseOff) Service<Painter>().mayMultisample = false;
}

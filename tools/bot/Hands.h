// One finger on the screen, and the patience to wait. It is the only way by which the bot and the tests of
// the whole game act, and it feeds the same input as a real finger. Every call runs the frames that it takes.
#pragma once

#include <functional>
#include <string_view>

#include "platform/math/Math.h"

class UiControl;

class Hands {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit Hands(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

  void Wait(float seconds);
  // False when `seconds` ran out first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // Points are pixels from the bottom left. Each of these four takes one frame.
  void Down(Vec2 point);
  void DragBy(Vec2 pixels);
  void DragTo(Vec2 point) { DragBy(point - _finger); }
  void Up();

  void TapAt(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.3f);
  // False when no press would reach it.
  bool Tap(const UiControl& control);
  // Waits up to `patience` seconds for a control on that path (see Sight::Matches) to be pressable.
  bool Tap(std::string_view path, float patience = 0);
  // Drags the scroll view that holds the element on that path until the element is in its middle part.
  bool ScrollTo(std::string_view path);

 private:
  std::function<void()> _runFrame;
  Vec2 _finger{0};
};

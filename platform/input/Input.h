// The service through which fingers, keys and the mouse reach the game. The host, the tests and the bot all
// feed it the same way; what they feed shows at the start of the next frame.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Finger.h"
#include "platform/scene/Event.h"

class Sprite;

// The keys and mouse buttons that anything in the game listens to.
enum class Control {
  W,
  A,
  S,
  D,
  E,
  R,
  Up,
  Down,
  Left,
  Right,
  Space,
  LeftShift,
  Escape,
  Backspace,
  Enter,
  LeftMouse,
  RightMouse,
  Count,
};

// What the game wants of the mouse cursor; the host makes it so.
struct CursorState {
  bool locked = false;
  bool visible = true;
  Ref<Sprite> picture;  // the system's arrow when empty
  Vec2 hotSpot{0};      // pixels from the picture's top-left corner
  bool drawnInSoftware = false;
};

class Input : public Referent {
 public:
  // Drags are measured in points, of which the screen is this many high whatever its size in pixels.
  static constexpr float kScreenHeightInPoints = 960;

  Input();

  // Feeding. A press and its release always fall in different frames.

  void PressFinger(int id, Vec2 position);
  void MoveFinger(int id, Vec2 position);
  void ReleaseFinger(int id, Vec2 position);
  // The left mouse button is also a finger, with this id.
  static constexpr int kMouseFinger = -1;
  void Press(Control control);
  void Release(Control control);
  // `movement` goes on while the cursor is locked in place.
  void MoveMouse(Vec2 position, Vec2 movement);
  void Scroll(float notches) { _coming.scroll += notches; }
  void Type(std::string_view text) { _coming.text += text; }
  // For a window that loses the focus, which will not hear the releases: every finger is lifted, cancelled.
  void ReleaseEverything();

  // Reading.

  // In the order they went down.
  const std::vector<Finger>& Fingers() const { return _fingers; }
  const Finger* FindFinger(int id) const;
  Vec2 ToPoints(Vec2 pixels) const { return pixels * (kScreenHeightInPoints / screenHeight); }

  bool IsHeld(Control control) const { return _held[Index(control)]; }
  bool WentDown(Control control) const { return IsHeld(control) && _changed[Index(control)]; }
  bool WentUp(Control control) const { return !IsHeld(control) && _changed[Index(control)]; }
  // "Horizontal", "Vertical", "Jump", "Mouse X", "Mouse Y" or "Mouse ScrollWheel"; another name throws.
  float Axis(std::string_view name) const;
  // "Jump", "Fire1" or "Fire2"; another name throws.
  bool IsHeld(std::string_view buttonName) const;
  Vec2 MousePosition() const { return _mousePosition; }
  bool IsMouseOverInterface() const { return isOverInterface && isOverInterface(_mousePosition); }
  // UTF-8, of this frame.
  const std::string& TypedText() const { return _now.text; }

  Event<const Finger&> FingerDown;
  Event<const Finger&> FingerUpdate;  // in every frame of a finger, the first and the last too
  Event<const Finger&> FingerUp;
  Event<const Finger&> FingerTap;          // after the up of a short touch that stayed in place
  Event<const Finger&> FingerSwipe;        // after the up of a short touch that travelled
  Event<std::span<const Finger>> Gesture;  // in every frame with any finger

  CursorState cursor;
  // Both are set by the interface.
  std::function<bool(Vec2 position)> isOverInterface;
  float screenHeight = kScreenHeightInPoints;  // pixels

 private:
  struct Touch {
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind;
    int id;
    Vec2 position;
  };
  struct Keystroke {
    Control control;
    bool pressed;
  };
  // What adds up over one frame.
  struct Amounts {
    Vec2 mouseMovement{0};
    float scroll = 0;
    std::string text;
  };
  using Controls = std::bitset<static_cast<size_t>(Control::Count)>;

  static size_t Index(Control control) { return static_cast<size_t>(control); }

  void BeginFrame();
  void TakeKeystrokes();
  void TakeTouches();
  // False when the touch must wait for the next frame.
  bool Take(const Touch& touch);
  void Announce(const Finger& finger);

  std::vector<Finger> _fingers;
  std::vector<Touch> _comingTouches;
  std::vector<Keystroke> _comingKeystrokes;
  Controls _held;
  Controls _changed;
  Amounts _now;
  Amounts _coming;
  Vec2 _mousePosition{0};
};

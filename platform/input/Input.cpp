/*
 * Queues touches and keystrokes as they are fed, and turns them into the state of one frame when
 * the Input phase runs. BeginFrame swaps in the summed mouse movement, wheel and text, takes what
 * the frame can show from both queues, and only then raises the finger events. An entry that would
 * hide an earlier change waits, together with all those behind it, so each queue keeps its order.
 * The mouse position alone changes as soon as it is fed.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kLongestTap = 0.25f;   // seconds
constexpr float kShortestSwipe = 50;   // points
constexpr float kAxisPerPixel = 0.1f;  // of the mouse's movement
constexpr float kAxisPerNotch = 0.1f;  // of the wheel

}  // namespace

Input::Input() {
  RunEveryFrame(Phase::Input, *this, [this] { BeginFrame(); });
}

void Input::PressFinger(int id, Vec2 position) {
  _comingTouches.push_back({Touch::Kind::Press, id, position});
}

void Input::MoveFinger(int id, Vec2 position) { _comingTouches.push_back({Touch::Kind::Move, id, position}); }

void Input::ReleaseFinger(int id, Vec2 position) {
  _comingTouches.push_back({Touch::Kind::Release, id, position});
}

void Input::Press(Control control) {
  _comingKeystrokes.push_back({control, true});
  // The finger lands where MoveMouse last put the pointer, so a new position must be fed before
  // the press.
  if (control == Control::LeftMouse) PressFinger(kMouseFinger, _mousePosition);
}

void Input::Release(Control control) {
  _comingKeystrokes.push_back({control, false});
  if (control == Control::LeftMouse) ReleaseFinger(kMouseFinger, _mousePosition);
}

void Input::MoveMouse(Vec2 position, Vec2 movement) {
  _mousePosition = position;
  _coming.mouseMovement += movement;
  MoveFinger(kMouseFinger, position);
}

void Input::ReleaseEverything() {
  const auto cancel = [this](int id, Vec2 position) {
    _comingTouches.push_back({Touch::Kind::Cancel, id, position});
  };
  // Presses still in the queue have no entry in `_fingers` yet and need a cancel of their own. The
  // loop runs over a copy because `cancel` appends to the same vector.
  for (const Touch& touch : std::vector{_comingTouches}) {
    if (touch.kind == Touch::Kind::Press) cancel(touch.id, touch.position);
  }
  for (const Finger& finger : _fingers) cancel(finger.id, finger.position);
  // Releases of controls that are not held are harmless: TakeKeystrokes skips them as no change.
  for (size_t i = 0; i < _held.size(); ++i) _comingKeystrokes.push_back({static_cast<Control>(i), false});
}

const Finger* Input::FindFinger(int id) const {
  const auto found = std::ranges::find(_fingers, id, &Finger::id);
  return found == _fingers.end() ? nullptr : &*found;
}

float Input::Axis(std::string_view name) const {
  // Two keys for the same direction count once, and opposite directions cancel out: D with Right
  // gives 1, D with A gives 0.
  const auto either = [this](Control a, Control b) { return IsHeld(a) || IsHeld(b) ? 1.f : 0.f; };
  if (name == "Horizontal") return either(Control::D, Control::Right) - either(Control::A, Control::Left);
  if (name == "Vertical") return either(Control::W, Control::Up) - either(Control::S, Control::Down);
  if (name == "Jump") return IsHeld(Control::Space) ? 1 : 0;
  if (name == "Mouse X") return _now.mouseMovement.x * kAxisPerPixel;
  if (name == "Mouse Y") return _now.mouseMovement.y * kAxisPerPixel;
  if (name == "Mouse ScrollWheel") return _now.scroll * kAxisPerNotch;
  throw std::invalid_argument{"no axis is named " + std::string{name}};
}

bool Input::IsHeld(std::string_view buttonName) const {
  if (buttonName == "Jump") return IsHeld(Control::Space);
  if (buttonName == "Fire1") return IsHeld(Control::LeftMouse);
  if (buttonName == "Fire2") return IsHeld(Control::RightMouse);
  throw std::invalid_argument{"no button is named " + std::string{buttonName}};
}

void Input::BeginFrame() {
  _now = std::exchange(_coming, {});
  TakeKeystrokes();
  TakeTouches();
  // All touches are in place by now, so a listener sees every finger of the frame. Touches it
  // feeds go to the queue and leave `_fingers` alone during the loop.
  for (const Finger& finger : _fingers) Announce(finger);
  if (!_fingers.empty()) Gesture(_fingers);
}

void Input::TakeKeystrokes() {
  _changed.reset();
  auto next = _comingKeystrokes.begin();
  for (; next != _comingKeystrokes.end(); ++next) {
    const size_t index = Index(next->control);
    if (_held[index] == next->pressed) continue;
    // A control changes at most once a frame. Down, up, down fed together shows as held, released
    // and held again over three frames.
    if (_changed[index]) break;
    _held[index] = next->pressed;
    _changed[index] = true;
  }
  _comingKeystrokes.erase(_comingKeystrokes.begin(), next);
}

void Input::TakeTouches() {
  // A lifted finger stays in the list for the one frame that shows `wentUp`, and goes here at the
  // start of the next.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.wentUp; });
  for (Finger& finger : _fingers) {
    finger.lastPosition = finger.position;
    finger.wentDown = false;
    finger.age += Time::RealDelta();
  }
  auto next = _comingTouches.begin();
  while (next != _comingTouches.end() && Take(*next)) ++next;
  _comingTouches.erase(_comingTouches.begin(), next);
}

bool Input::Take(const Touch& touch) {
  const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
  if (finger == _fingers.end()) {
    // The mouse moves without its button too, so a move or lift for an id that is not down is
    // consumed and ignored.
    if (touch.kind != Touch::Kind::Press) return true;
    _fingers.push_back({.id = touch.id,
                        .position = touch.position,
                        .lastPosition = touch.position,
                        .startPosition = touch.position,
                        .wentDown = true,
                        .beganOverInterface = isOverInterface && isOverInterface(touch.position)});
    return true;
  }
  // The frame of a press shows nothing but the press, and a lifted finger takes nothing more.
  // Otherwise several moves merge into one, while `lastPosition` keeps the place from the frame
  // before.
  if (finger->wentDown || finger->wentUp) return false;
  finger->position = touch.position;
  finger->cancelled = touch.kind == Touch::Kind::Cancel;
  finger->wentUp = touch.kind == Touch::Kind::Release || finger->cancelled;
  return true;
}

void Input::Announce(const Finger& finger) {
  if (finger.wentDown) FingerDown(finger);
  FingerUpdate(finger);
  if (!finger.wentUp) return;
  FingerUp(finger);
  if (finger.cancelled || finger.age > kLongestTap) return;
  // Travel is the straight line from start to end in points. On a screen 1920 pixels high, 60
  // pixels make 30 points, a tap, and 120 make 60, a swipe.
  const float travel = glm::length(ToPoints(finger.position - finger.startPosition));
  (travel < kShortestSwipe ? FingerTap : FingerSwipe)(finger);
}

/*
 * Translates SDL's events into calls on the Input service. Positions leave here in pixels counted
 * from the bottom left, whereas SDL counts from the top, in points for the mouse and in shares of
 * the window for fingers. In the other direction, ShowCursor runs after each frame, compares the
 * cursor the game wants with the one last shown, and calls SDL only for what differs.
 */
#include "platform/host/internal/InputFeed.h"

#include <optional>

#include "platform/host/Window.h"
#include "platform/math/Numbers.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Service.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kCursorSize = 48;  // pixels

// By their place on the keyboard, so that the walking keys lie together in every layout.
constexpr std::pair<SDL_Scancode, Control> kKeys[] = {
    {SDL_SCANCODE_W, Control::W},           {SDL_SCANCODE_A, Control::A},
    {SDL_SCANCODE_S, Control::S},           {SDL_SCANCODE_D, Control::D},
    {SDL_SCANCODE_E, Control::E},           {SDL_SCANCODE_R, Control::R},
    {SDL_SCANCODE_UP, Control::Up},         {SDL_SCANCODE_DOWN, Control::Down},
    {SDL_SCANCODE_LEFT, Control::Left},     {SDL_SCANCODE_RIGHT, Control::Right},
    {SDL_SCANCODE_SPACE, Control::Space},   {SDL_SCANCODE_LSHIFT, Control::LeftShift},
    {SDL_SCANCODE_ESCAPE, Control::Escape}, {SDL_SCANCODE_BACKSPACE, Control::Backspace},
    {SDL_SCANCODE_RETURN, Control::Enter},  {SDL_SCANCODE_KP_ENTER, Control::Enter},
};

void Feed(Control control, bool pressed) {
  pressed ? Service<Input>().Press(control) : Service<Input>().Release(control);
}

}  // namespace

void InputFeed::Take(const SDL_Event& event) {
  Input& input = Service<Input>();
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TakeFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TakeButton(event.button);
    case SDL_MOUSEMOTION:
      // The position is shifted and flipped, but a movement is a difference, so it only needs its
      // y negated and the scale applied.
      return input.MoveMouse(MouseInPixels(event.motion.x, event.motion.y),
                             Vec2{event.motion.xrel, -event.motion.yrel} * PixelsPerPoint());
    case SDL_MOUSEWHEEL:
      return input.Scroll(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TakeKey(event.key);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus are not reported here, so they would seem
      // held for ever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseEverything();
      return;
  }
}

void InputFeed::ShowCursor() {
  const CursorState& wanted = Service<Input>().cursor;
  if (wanted.locked != _shown.locked) SDL_SetRelativeMouseMode(wanted.locked ? SDL_TRUE : SDL_FALSE);
  if (wanted.visible != _shown.visible) SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
  // A new picture means drawing an SVG again, so this waits until the picture or its hot spot
  // changes.
  if (wanted.picture != _shown.picture || wanted.hotSpot != _shown.hotSpot) ShowCursorPicture(wanted);
  _shown = wanted;
}

// 1 on an ordinary screen, and 2 where each point covers two pixels in both directions.
Vec2 InputFeed::PixelsPerPoint() const { return Vec2{_window.PixelSize()} / Vec2{_window.SizeInPoints()}; }

Vec2 InputFeed::MouseInPixels(int x, int y) const {
  // The half point aims at the middle of the point. In a window of 400 by 300 points and 800 by
  // 600 pixels, the mouse at (10, 0) becomes (10.5, 299.5) and then (21, 599).
  return Vec2{x + 0.5f, _window.SizeInPoints().y - y - 0.5f} * PixelsPerPoint();
}

void InputFeed::TakeFinger(const SDL_TouchFingerEvent& finger) {
  // A touch pad reports fingers too, but it is there to move the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input& input = Service<Input>();
  // SDL's finger ids have 64 bits; the mask keeps the low ones that fit, and the result is never
  // negative.
  const int id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
  // A finger a quarter of the way down a window 960 pixels high is at 0.75 * 960 = 720.
  const Vec2 position = Vec2{finger.x, 1 - finger.y} * Vec2{_window.PixelSize()};
  if (finger.type == SDL_FINGERDOWN) input.PressFinger(id, position);
  if (finger.type == SDL_FINGERMOTION) input.MoveFinger(id, position);
  if (finger.type == SDL_FINGERUP) input.ReleaseFinger(id, position);
}

void InputFeed::TakeButton(const SDL_MouseButtonEvent& button) {
  // Moves the mouse first, so that the press lands where the click was made. The movement is zero
  // so that the jump does not count as a drag.
  Service<Input>().MoveMouse(MouseInPixels(button.x, button.y), Vec2{0});
  if (button.button == SDL_BUTTON_LEFT) Feed(Control::LeftMouse, button.state == SDL_PRESSED);
  if (button.button == SDL_BUTTON_RIGHT) Feed(Control::RightMouse, button.state == SDL_PRESSED);
}

void InputFeed::TakeKey(const SDL_KeyboardEvent& key) {
  for (const auto& [scancode, control] : kKeys) {
    if (scancode != key.keysym.scancode) continue;
    // A held backspace goes on deleting; any other key goes down once.
    if (key.repeat && control != Control::Backspace) return;
    // A repeat comes without a release of its own, so one is fed in before the press.
    if (key.repeat) Feed(control, false);
    Feed(control, key.state == SDL_PRESSED);
  }
}

void InputFeed::ShowCursorPicture(const CursorState& wanted) {
  // The default cursor takes over before the old picture is let go, so that picture is no longer
  // in use. It also stays when there is no icon or the new cursor cannot be made.
  SDL_SetCursor(SDL_GetDefaultCursor());
  _picture.reset();
  if (!wanted.picture || wanted.picture->IconFile().empty()) return;
  Bitmap bitmap = Bitmap::FromSvg(wanted.picture->IconFile(), kCursorSize, kCursorSize);
  // The surface borrows the bitmap's bytes without copying them, so the bitmap has to live until
  // the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height,
                                                            32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32);
  // SDL refuses a hot spot outside the picture; in one 48 pixels wide, an x of 60 becomes 47.
  _picture.reset(SDL_CreateColorCursor(surface, std::clamp(ToInt(wanted.hotSpot.x), 0, bitmap.width - 1),
                                       std::clamp(ToInt(wanted.hotSpot.y), 0, bitmap.height - 1)));
  SDL_FreeSurface(surface);
  if (_picture) SDL_SetCursor(_picture.get());
}

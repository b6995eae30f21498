// Carries the window's events to the input service, and the game's wishes for the cursor back.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/input/Input.h"

class Window;

class InputFeed {
 public:
  explicit InputFeed(const Window& window) : _window(window) {}

  void Take(const SDL_Event& event);
  void ShowCursor();

 private:
  Vec2 PixelsPerPoint() const;
  Vec2 MouseInPixels(int x, int y) const;
  void TakeFinger(const SDL_TouchFingerEvent& finger);
  void TakeButton(const SDL_MouseButtonEvent& button);
  void TakeKey(const SDL_KeyboardEvent& key);
  void ShowCursorPicture(const CursorState& wanted);

  const Window& _window;
  CursorState _shown;
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> _picture{nullptr, SDL_FreeCursor};
};

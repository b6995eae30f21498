// The game's window and its graphics context. It must outlive the runtime that draws into it.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Math.h"

struct SDL_Window;

class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  // A size too large for the display is shrunk to fit, keeping its shape. Throws, with a reason of one line,
  // when there is no display or no OpenGL ES 3.
  Window(const std::string& title, int width, int height, Kind kind = Kind::OnScreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  glm::ivec2 PixelSize() const;
  // Mouse positions come in these, which a dense screen makes larger than pixels.
  glm::ivec2 SizeInPoints() const;
  bool IsMinimized() const;
  void ShowFrame();

 private:
  void Open(const std::string& title, glm::ivec2 size, Kind kind);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

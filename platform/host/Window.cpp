/*
 * Opens a window with an OpenGL ES 3 context through SDL. The constructor picks a video driver and
 * sets the hints, which must come before SDL starts, then shrinks the size to the display and
 * creates window and context. Any failure ends in an exception that carries SDL's reason, after
 * whatever was already made has been closed.
 */
#include "platform/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

namespace {

constexpr float kLargestShareOfDisplay = 0.94f;  // leaves room for the title bar
constexpr int kSmallestSide = 120;

[[noreturn]] void Refuse(std::string_view what) {
  // The reason is copied into the exception here, so the closing that follows cannot overwrite it.
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back on an invisible window. SDL_VIDEODRIVER, when set, overrides this
// choice.
void ChooseDriver(Window::Kind kind) {
  if (kind == Window::Kind::Offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL would otherwise turn SIGINT and SIGTERM into quit events, which a program without an
    // event loop never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
    // SDL tries the drivers in the order listed, so X11 goes first even under Wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    throw std::runtime_error("no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
}

// The tighter side sets the scale for both. A window of 432 by 960 on a usable area of 1366 by 768
// is scaled by 768 * 0.94 / 960 = 0.752, to 324 by 721. If the area cannot be read, the size stays
// as asked.
glm::ivec2 FittedToDisplay(glm::ivec2 size) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0 || (size.x <= display.w && size.y <= display.h))
    return size;
  const Vec2 room = Vec2{display.w, display.h} * kLargestShareOfDisplay / Vec2{size};
  return glm::max(glm::ivec2{Vec2{size} * std::min(room.x, room.y)}, 1);
}

}  // namespace

Window::Window(const std::string& title, int width, int height, Kind kind) {
  ChooseDriver(kind);
  // Fingers and the mouse are fed apart, so neither may also pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // By default SDL asks the X11 window manager to suspend compositing for its windows.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("no display to open a window on");
  try {
    Open(title, FittedToDisplay({width, height}), kind);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so a window without a
    // context would be left behind.
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, glm::ivec2 size, Kind kind) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn on a surface of its own

  const Uint32 manner =
      kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | manner);
  if (!_window) Refuse("cannot open a window");
  // A window opened smaller than the limit keeps its own size as the minimum, such as 16 by 16,
  // instead of being made to grow.
  SDL_SetWindowMinimumSize(_window, std::min(size.x, kSmallestSide), std::min(size.y, kSmallestSide));
  _context = SDL_GL_CreateContext(_window);
  if (!_context) Refuse("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
}

// Also called after a half-finished Open, hence the checks. The context goes before its window,
// and SDL counts the starts of its video part, so another open window keeps it running.
void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  // At least 1, because the input feed divides by this size.
  return glm::max(size, 1);
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED; }

void Window::ShowFrame() { SDL_GL_SwapWindow(_window); }

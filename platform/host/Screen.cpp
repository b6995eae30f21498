/*
 * Passes a screen size on to the display and the interface, and takes screenshots with the
 * runtime's own painter or, where there is none, with one installed over a hidden window.
 */
#include "platform/host/Screen.h"

#include "platform/host/Window.h"
#include "platform/render/Display.h"
#include "platform/render/Painter.h"
#include "platform/ui/Interface.h"

void SetScreenSize(int width, int height) {
  Service<Display>().size = {width, height};
  Service<Interface>().SetScreenSize(width, height);
}

Painter& OffscreenPainter() {
  if (Painter* painter = FindService<Painter>()) return *painter;
  // One for the whole process, since it must outlive every runtime.
  static const Window context{"", 16, 16, Window::Kind::Offscreen};
  return InstallService<Painter>();
}

Bitmap TakeScreenshot() { return OffscreenPainter().Screenshot(); }

// The screen of a runtime that has no window: for tests, tools and benchmarks.
#pragma once

#include "platform/render/Bitmap.h"

class Painter;

// Tells the display and the interface. The host does the same when its window changes.
void SetScreenSize(int width, int height);

// The runtime's painter. Where there is none yet, one is installed over an offscreen graphics context, which
// needs neither a display nor a graphics processor. It draws only when asked.
Painter& OffscreenPainter();

// The screen as it stands now, interface included: TakeScreenshot().SavePng("shot.png").
Bitmap TakeScreenshot();

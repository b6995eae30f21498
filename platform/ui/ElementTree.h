// The two walks over a canvas's active elements: back to front to draw, front to back to find a hit. A canvas
// below another is walked on its own.
#pragma once

#include "platform/ui/Area.h"

class Brush;
class Canvas;
struct UiHit;

// `window` and `point` are in the canvas's plane.
void DrawElements(const Canvas& canvas, const Brush& brush, const Area& window);
UiHit HitElements(const Canvas& canvas, glm::vec2 point);

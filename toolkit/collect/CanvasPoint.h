#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"

// The point of an overlay canvas that lies over a point of the world.
inline Vec2 CanvasPointOver(const Camera& camera, Vec3 worldPoint) {
  return Service<Interface>().ScreenToCanvas(Vec2{camera.WorldToScreen(worldPoint)});
}

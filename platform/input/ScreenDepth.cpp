/*
 * Places a screen point in the world through the main camera, using the stored distance as depth.
 */
#include "platform/input/ScreenDepth.h"

#include <stdexcept>

#include "platform/render/Camera.h"

Vec3 ScreenDepth::Convert(Vec2 screenPoint) const {
  const Camera* camera = Camera::Main();
  if (!camera) throw std::runtime_error{"the scene has no main camera"};
  return camera->ScreenToWorld(screenPoint, distance);
}

/*
 * Keeps a camera in the stage's list while it is enabled, and converts between world points and
 * pixels. The conversions and both views take their size from PixelSize, so after DrawIntoPicture
 * they follow the picture instead of the display. The conversions use the world's field of view,
 * not the foreground's.
 */
#include "platform/render/Camera.h"

#include "platform/render/Display.h"
#include "platform/render/Pictures.h"
#include "platform/render/Stage.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/SceneObject.h"

namespace {

// The foreground is within arm's reach.
constexpr float kForegroundNear = 0.02f;
constexpr float kForegroundFar = 50;

// At 0 or 180 degrees the tangent of half the angle would be 0 or run to infinity.
float SafeRadians(float fieldOfView) { return Radians(std::clamp(fieldOfView, 1.f, 179.f)); }

Viewpoint ViewOf(const Camera& camera, float fieldOfView, float near, float far) {
  const Vec2 size = camera.PixelSize();
  return {camera.Object().Position(), camera.Object().Rotation(),
          glm::perspective(SafeRadians(fieldOfView), size.x / size.y, near, far)};
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Service<Stage>().cameras) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

std::shared_ptr<Picture> Camera::DrawIntoPicture(int width, int height) {
  _pictureSize = Vec2{width, height};
  return LivePicture(*this);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  // Avoids dividing by 0 for a point level with the camera; the z returned is still the real one.
  // A point behind comes out mirrored, so check z before using x and y.
  const float depth = local.z == 0 ? 1e-6f : local.z;
  return {PixelSize() / 2.f + Vec2{local} * (PixelsPerUnitSlope() / depth), local.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distanceAhead) const {
  // Left unnormalised: with a z of 1, distanceAhead counts along the view's axis, as the z of
  // WorldToScreen does.
  const Vec3 sight{(screenPoint - PixelSize() / 2.f) / PixelsPerUnitSlope(), 1};
  return Object().Position() + Object().Rotation() * (sight * distanceAhead);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec3 sight{(screenPoint - PixelSize() / 2.f) / PixelsPerUnitSlope(), 1};
  return {Object().Position(), Object().Rotation() * Normalized(sight)};
}

Ray Camera::CentreRay() const { return {Object().Position(), Object().Forward()}; }

Vec2 Camera::PixelSize() const { return _pictureSize.value_or(Service<Display>().size); }

Viewpoint Camera::WorldView() const { return ViewOf(*this, fieldOfView, nearDistance, farDistance); }

Viewpoint Camera::ForegroundView() const {
  return ViewOf(*this, foregroundFieldOfView.value_or(fieldOfView), kForegroundNear, kForegroundFar);
}

void Camera::OnEnable() { Service<Stage>().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Service<Stage>().cameras, this); }

float Camera::PixelsPerUnitSlope() const {
  // The height sets the scale for x as well as y. At 960 pixels and 90 degrees it is 480, so a
  // point 1 to the right and 2 ahead lands 240 pixels right of the centre.
  return PixelSize().y / 2 / std::tan(SafeRadians(fieldOfView) / 2);
}

/*
 * Registers canvases with the interface and converts between an element's space, the canvas's
 * plane, the world and the screen. An overlay leaves the screen step to Interface, while a canvas
 * in the world goes through the main camera.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"

void Canvas::OnWake() {
  auto& canvases = Service<Interface>()._canvases;
  std::erase(canvases, nullptr);
  // Added at the back, which keeps equal sort orders in waking order.
  canvases.emplace_back(this);
}

Mat4 Canvas::ElementToPlane(const SceneObject& element) const {
  if (!inWorld) return element.WorldMatrix();
  // The climb stops here and leaves out the canvas's own transform, which PlaneToWorld applies.
  // The element must therefore lie under this canvas.
  if (&element == &Object()) return Mat4{1};
  return ElementToPlane(*element.Parent()) *
         ComposeMatrix(element.LocalPosition(), element.LocalRotation(), element.LocalScale());
}

Mat4 Canvas::PlaneToWorld(Quat cameraRotation) const {
  if (!inWorld) return Mat4{1};
  return ComposeMatrix(Object().Position(), inWorld->facesCamera ? cameraRotation : Object().Rotation(),
                       Object().WorldScale() * inWorld->metresPerUnit);
}

std::optional<Vec2> Canvas::ScreenToPlane(Vec2 screenPoint) const {
  if (!inWorld) return Service<Interface>().ScreenToCanvas(screenPoint);
  const Camera* camera = Camera::Main();
  if (!camera || !camera->cullingMask.Has(Object().layer)) return std::nullopt;

  // Solves origin + x * right + y * up = the ray's point at some distance.
  const Mat4 plane = PlaneToWorld(camera->Object().Rotation());
  const Ray ray = camera->RayThrough(screenPoint);
  const glm::mat3 system{Vec3{plane[0]}, Vec3{plane[1]}, -ray.direction};
  // The ray runs along the plane and never meets it.
  if (glm::determinant(system) == 0) return std::nullopt;
  const Vec3 solution = glm::inverse(system) * (ray.origin - Vec3{plane[3]});
  // z is the distance along the ray, so a plane behind its origin gives no point.
  return solution.z > 0 ? std::optional<Vec2>(solution) : std::nullopt;
}

Vec2 Canvas::PlaneToScreen(Vec2 planePoint) const {
  const Camera* camera = inWorld ? Camera::Main() : nullptr;
  if (!camera) return Service<Interface>().CanvasToScreen(planePoint);
  return camera->WorldToScreen(PlaneToWorld(camera->Object().Rotation()) * Vec4{planePoint, 0, 1});
}

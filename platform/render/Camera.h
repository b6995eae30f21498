// A view of the world from its object, along +Z. Screen points are pixels from the bottom left corner.
// Everything here also works with no window.
#pragma once

#include <memory>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Picture;
class Viewpoint;

class Camera : public Component {
 public:
  // The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* Main();

  float fieldOfView = 55;  // degrees from the bottom of the picture to its top
  float nearDistance = 0.2f;
  float farDistance = 900;
  LayerMask cullingMask = LayerMask::All();

  // Those layers of the culling mask that are drawn last, over the world, so that they never sink into a
  // wall.
  LayerMask foregroundMask;
  std::optional<float> foregroundFieldOfView;  // keeps the hands their size while the view zooms

  std::optional<Color> background;  // instead of the sky

  // Of the enabled cameras that draw to the screen, the one with the highest priority does; the latest wins a
  // tie.
  int priority = 0;

  // From now on the camera draws, instead of to the screen, into the picture that is returned, whenever the
  // interface shows that. The picture has a transparent background and even lighting of its own. Its size
  // is in units of the interface's canvas.
  std::shared_ptr<Picture> DrawIntoPicture(int width, int height);
  bool DrawsToScreen() const { return !_pictureSize; }

  // The z of a screen point is its distance ahead of the camera: negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 screenPoint, float distanceAhead) const;
  Ray RayThrough(Vec2 screenPoint) const;
  Ray CentreRay() const;

  Vec2 PixelSize() const;
  Viewpoint WorldView() const;
  Viewpoint ForegroundView() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnitSlope() const;

  std::optional<Vec2> _pictureSize;
};

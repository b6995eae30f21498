// The root of a tree of interface elements, and its own rectangle: add it to its object before anything else.
// Later siblings are drawn over earlier ones, and children over their parent.
#pragma once

#include <optional>

#include "platform/ui/UiRect.h"

// How a canvas stands in the 3D world, for health bars, labels and flat sprites. It is read from behind its
// object, looking along the object's forward axis, by the cameras that see the object's layer.
struct WorldPlacement {
  Vec2 size{100, 100};
  float metresPerUnit = 0.01f;  // on top of the object's scale
  bool facesCamera = true;
  bool showsThroughWalls = false;
};

class Canvas : public UiRect {
 public:
  static constexpr Vec2 kSize{1080, 2400};

  // An overlay, scaled to fit the window. The world positions of its elements are canvas units from its
  // centre.
  explicit Canvas(int order = 0) : UiRect(kSize), sortOrder(order) {}
  explicit Canvas(WorldPlacement placement) : UiRect(placement.size), inWorld(placement) {}

  // A higher canvas lies over a lower one; among equals, the one that woke later.
  int sortOrder = 0;
  std::optional<WorldPlacement> inWorld;

  // The canvas's plane is where its elements are drawn and hit. An overlay's plane is the world's.
  Mat4 ElementToPlane(const SceneObject& element) const;
  Mat4 PlaneToWorld(Quat cameraRotation) const;
  // A canvas in the world is seen through the main camera, and may have no point under a screen point.
  std::optional<Vec2> ScreenToPlane(Vec2 screenPoint) const;
  Vec2 PlaneToScreen(Vec2 planePoint) const;

 private:
  void OnWake() override;
};

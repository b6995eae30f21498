// A viewpoint that the real camera can take: its object's pose and a field of view. It competes for the
// CameraDirector while it is active and enabled.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

class VirtualCamera : public Component {
 public:
  explicit VirtualCamera(int rank = 10, float degrees = 60) : priority(rank), fieldOfView(degrees) {}

  // The highest has the view; among equals, the one enabled last.
  int priority;
  float fieldOfView;  // vertical, degrees
  // For blends to and from this one, in place of the director's default. Where both ends of a blend have one,
  // the incoming camera's holds.
  std::optional<float> blendSeconds;

  // The one that should have the view, or null.
  static VirtualCamera* Leading();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

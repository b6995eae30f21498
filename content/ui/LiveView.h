// A sprite that shows what a camera sees. Sprites last as long as the runtime and cameras as long as their
// scene, so a catalog section keeps one view and each scene hands it a new camera.
#pragma once

#include <memory>

#include "platform/ui/Sprite.h"

class Camera;

class LiveView {
 public:
  explicit LiveView(Vec2 size);

  void Show(Camera& camera) const;

  Ref<Sprite> sprite;

 private:
  struct Relay;

  std::shared_ptr<Relay> _relay;
};

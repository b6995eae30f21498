// A soft dark spot on the ground that keeps a figure or a prop from floating while the sun casts no shadows.
// What is carried by an object with a spot of its own, as a rider is, shows none.
#pragma once

#include "platform/render/Renderer.h"

class BlobShadow : public Renderer {
 public:
  explicit BlobShadow(Vec2 size = {1.1f, 1.1f}, Ref<SceneObject> follow = {}) : size(size), follow(follow) {}

  Vec2 size;  // metres along its object's x and z
  // The spot lies at its own object's height; with this set, beneath this other object, such as the hips.
  Ref<SceneObject> follow;

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;
};

/*
 * Enabling a renderer enters it in the stage's list and disabling takes it out; visibility is
 * worked out afresh on each call from the stage's cameras.
 */
#include "platform/render/Renderer.h"

#include <fmt/core.h>

#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

Material& Renderer::MaterialAt(int slot) {
  if (slot != 0) throw std::out_of_range(fmt::format("{} has no material slot {}", Describe(), slot));
  return material;
}

bool Renderer::IsVisible() {
  if (!ActiveAndEnabled()) return false;
  const Bounds bounds = WorldBounds();
  // The same camera must both draw the layer and see the bounds.
  return std::ranges::any_of(Service<Stage>().cameras, [&](const Camera* camera) {
    return camera->cullingMask.Has(Object().layer) && camera->WorldView().Sees(bounds);
  });
}

void Renderer::OnEnable() { Service<Stage>().Add(*this); }
void Renderer::OnDisable() { Service<Stage>().Remove(*this); }

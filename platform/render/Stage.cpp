/*
 * Keeps the renderers in no fixed order, and picks the camera, sun and atmosphere in force: the
 * last in its list, though a camera's priority counts first.
 */
#include "platform/render/Stage.h"

#include "platform/math/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

void Stage::Add(Renderer& renderer) {
  renderer._place = CountOf(_renderers);
  _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  // The last renderer fills the gap, so nothing else has to move.
  Renderer* last = _renderers.back();
  _renderers.at(renderer._place) = last;
  last->_place = renderer._place;
  // This comes after the move, because the removed renderer may itself be the last.
  renderer._place = -1;
  _renderers.pop_back();
}

const Camera* Stage::ScreenCamera() const {
  const Camera* chosen = nullptr;
  for (const Camera* camera : cameras) {
    if (camera->DrawsToScreen() && (!chosen || camera->priority >= chosen->priority)) chosen = camera;
  }
  return chosen;
}

Lighting Stage::CurrentLighting() const {
  Lighting lighting;
  if (!atmospheres.empty()) lighting.air = atmospheres.back()->air;
  if (!suns.empty()) lighting.sun = {-suns.back()->Object().Forward(), suns.back()->color};
  return lighting;
}

bool Stage::SunCastsShadows() const { return !suns.empty() && suns.back()->shadows == Shadows::Soft; }

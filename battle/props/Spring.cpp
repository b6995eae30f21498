/*
 * Two components meet in the z scale of one spring: the presser turns its own clamped position
 * into a scale, and the spring's controller bounds that scale and derives the texture tiling from
 * it. The controller reads the scale back from the transform each frame, so it also follows
 * changes made by others.
 */
#include "battle/props/Spring.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

void SpringUVController::OnStart() {
  tr = Object();
  mRenderer = Object().Get<MeshRenderer>();
}

void SpringUVController::SetScale(float value) { Object().SetLocalScale({1, 1, value}); }

void SpringUVController::OnFrame() {
  // The full-pressure scale serves as the lower bound, so it must not exceed the full-tension one.
  const float shortest = scalesAtFullPressure.localTransformScale;
  const float longest = scalesAtFullTension.localTransformScale;
  if (tr->LocalScale().z < shortest) {
    SetScale(shortest);
  } else if (tr->LocalScale().z > longest) {
    SetScale(longest);
  }
  const float stretch = InverseLerp(shortest, longest, tr->LocalScale().z);
  const float tiling = Lerp(scalesAtFullPressure.UVScale, scalesAtFullTension.UVScale, stretch);
  // The offset keeps the middle of the texture in place: with a tiling of 3 it is -1, and 0.5 * 3
  // - 1 is 0.5 again.
  mRenderer->material.SetTextureTiling(MaterialTextureName, {1, tiling}, {0, 0.5f - tiling / 2});
}

void SpringPresser::OnStart() {
  tr = Object();
  // The two ends may be set up in either order, but the clamp needs the smaller one first.
  minPosition = std::min(fullPressureState.presserZPosition, fullTensionState.presserZPosition);
  maxPosition = std::max(fullPressureState.presserZPosition, fullTensionState.presserZPosition);
}

void SpringPresser::OnFrame() {
  Vec3 position = tr->LocalPosition();
  position.z = std::clamp(position.z, minPosition, maxPosition);
  tr->SetLocalPosition(position);
  const float stretch =
      InverseLerp(fullPressureState.presserZPosition, fullTensionState.presserZPosition, position.z);
  spring->SetScale(Lerp(fullPressureState.springZScale, fullTensionState.springZScale, stretch));
}

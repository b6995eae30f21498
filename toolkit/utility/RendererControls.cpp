/*
 * Passes values from events on to materials and lines. The material setters gather their targets
 * afresh on each call, so changes to the lists or the index take effect at the next one.
 */
#include "toolkit/utility/RendererControls.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Ribbons.h"
#include "platform/scene/SceneObject.h"

void KRV_MaterialControl::ChangeMaterial(float NewValue) {
  for (Material* material : Materials()) material->SetFloat(materialName, NewValue);
}

void KRV_MaterialControl::ChangeColor() {
  for (Material* material : Materials()) material->SetColor(materialName, Color);
}

void KRV_MaterialControl::ChangeColorByName() {
  for (Material* material : Materials()) material->SetColor(materialColorName, Color);
}

std::vector<Material*> KRV_MaterialControl::Materials() const {
  std::vector<Material*> materials;
  const auto gather = [&](const auto& renderers) {
    for (const auto& renderer : renderers) {
      // Unset renderers are skipped. The pointers refer to the renderers' materials and are meant
      // for immediate use.
      if (renderer) materials.push_back(&renderer->MaterialAt(MaterialIndex));
    }
  };
  gather(matSkin);
  gather(matMesh);
  return materials;
}

// TargetLine is used untested, so after RemoveTarget a new target must be added before this is
// called.
void KRV_LineRenderer::UpdateThis() {
  line->SetPoint(0, Object().Position());
  line->SetPoint(1, TargetLine->Position() + OffsetPosition);
}

void KRV_LineRenderer::SetTargetPosition(Vec3 Value) { TargetLine->SetPosition(Value); }

// Components through which wired events change what a renderer draws.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class LineRenderer;
class MeshRenderer;
class SkinnedRenderer;
struct Material;

// Sets a named property on the materials of the renderers it lists.
class KRV_MaterialControl : public Component {
 public:
  std::string materialName;
  std::string materialColorName;
  int MaterialIndex = 0;
  std::vector<Ref<SkinnedRenderer>> matSkin;
  std::vector<Ref<MeshRenderer>> matMesh;
  ::Color Color;

  // These two set the property `materialName`.
  void ChangeMaterial(float NewValue);
  void ChangeColor();
  // Sets the property `materialColorName`.
  void ChangeColorByName();
  void SetColor(::Color NewColor) { Color = NewColor; }

 private:
  std::vector<Material*> Materials() const;
};

namespace KRV_Tools::Tools {

// Draws a line from its object to a target each time it is called.
class KRV_LineRenderer : public Component {
 public:
  Ref<LineRenderer> line;
  Ref<SceneObject> TargetLine;
  Vec3 OffsetPosition{0};

  void UpdateThis();
  void AddTarget(Ref<SceneObject> Obje) { TargetLine = Obje; }
  void RemoveTarget(Ref<SceneObject> /*Obje*/) { TargetLine = nullptr; }
  // Moves the target itself.
  void SetTargetPosition(Vec3 Value);
};

}  // namespace KRV_Tools::Tools

using KRV_Tools::Tools::KRV_LineRenderer;

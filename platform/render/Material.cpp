/*
 * Matches property names by plain comparison; "_Alpha" writes only the colour's alpha while
 * "_Color" replaces all four channels, so the later of the two calls decides the alpha.
 */
#include "platform/render/Material.h"

void Material::SetColor(std::string_view property, Color value) {
  if (property == "_Color") color = value;
  if (property == "_Wash") wash = value;
}

void Material::SetFloat(std::string_view property, float value) {
  if (property == "_Alpha") color.a = value;
  if (property == "_Glow") glow = value;
  if (property == "_Haze") haze = value;
}

void Material::SetTextureTiling(std::string_view property, Vec2 scale, Vec2 offset) {
  if (property != "_Texture") return;
  textureScale = scale;
  textureOffset = offset;
}

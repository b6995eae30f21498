// How a surface looks. A material is a plain value: every renderer owns its own copy.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

struct Bitmap;

struct Material {
  Color color = kWhite;       // multiplies the mesh's colours; see-through when its alpha is below 1
  Color wash = kTransparent;  // laid over the lit surface, as strongly as its alpha: a hit, a silhouette
  float glow = 0;             // 1 ignores the light
  float haze = 1;             // how much of the distance haze it takes; 0 for clouds and markers
  bool additive = false;      // brightens what lies behind instead of hiding it
  bool twoSided = false;
  std::shared_ptr<const Bitmap> texture;  // multiplies the colours, and repeats
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};

  bool IsSeeThrough() const { return additive || color.a < 1; }

  // For components that are told a property by name. A name the material does not have changes nothing.
  void SetColor(std::string_view property, Color value);                      // "_Color", "_Wash"
  void SetFloat(std::string_view property, float value);                      // "_Alpha", "_Glow", "_Haze"
  void SetTextureTiling(std::string_view property, Vec2 scale, Vec2 offset);  // "_Texture"
};

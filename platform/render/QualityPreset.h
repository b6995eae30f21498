// How much effort goes into a picture. The display holds the preset in force.
#pragma once

#include "platform/scene/Asset.h"

struct Quality {
  float resolution = 1;  // of the 3D view, as a share of the window's; the interface always stays sharp
  bool smoothEdges = true;
  int shadowResolution = 1536;
  bool allParticles = true;
};

inline constexpr Quality kHighQuality{};
inline constexpr Quality kLowQuality{
    .resolution = 0.8f, .smoothEdges = false, .shadowResolution = 768, .allParticles = false};

class QualityPreset : public Asset {
 public:
  explicit QualityPreset(const Quality& quality = kHighQuality) : quality(quality) {}

  Quality quality;
};

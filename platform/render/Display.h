// What the game knows of its screen and asks of it. The host keeps it in step with the window; with no window
// it simply holds its values.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/QualityPreset.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Service.h"

// Reached as Service<Display>().
class Display : public Referent {
 public:
  // The interface is laid out on a canvas of this many units, scaled to fit the screen.
  static constexpr float kCanvasHeight = 2400;

  Vec2 size{432, 960};        // pixels
  int targetFrameRate = 60;   // 0 or less leaves the choice to the host
  Ref<QualityPreset> preset;  // high quality when none is set
  bool isDevelopmentBuild = BuiltForDevelopment();

  const Quality& ActiveQuality() const { return preset ? preset->quality : kHighQuality; }

 private:
  static bool BuiltForDevelopment();
};

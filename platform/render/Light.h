// The scene's sun and air. A scene without them is lit by the defaults of Lighting.h, with no cast shadows.
#pragma once

#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

enum class Shadows { None, Soft };

// The sun: it shines along its object's +Z. Of several, the one enabled last lights the scene.
class Light : public Component {
 public:
  Color color = Sunlight{}.color;
  Shadows shadows = Shadows::None;

  void OnEnable() override;
  void OnDisable() override;
};

// The sky, the ambient light and the haze. Of several, the one enabled last holds.
class Atmosphere : public Component {
 public:
  explicit Atmosphere(const Air& air = {}) : air(air) {}

  Air air;

  void OnEnable() override;
  void OnDisable() override;
};

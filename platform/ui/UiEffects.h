// Effects on the images and texts of their own object. They act while enabled, and cost nothing undrawn.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Area.h"

class Brush;
class UiGraphic;

class UiEffect : public Component {
 public:
  virtual void DrawBehind(const UiGraphic& /*graphic*/, const Area& /*area*/, const Brush& /*brush*/) const {}
  virtual void Adjust(Brush& /*brush*/) const {}
  virtual void DrawOver(const UiGraphic& /*graphic*/, const Area& /*area*/, const Brush& /*brush*/) const {}
};

// A slanted band of light that sweeps across again and again.
class Shine : public UiEffect {
 public:
  Color color{1, 1, 1, 0.6f};
  float width = 150;
  float sweepSeconds = 0.8f;
  float pauseSeconds = 1.2f;

 private:
  void OnEnable() override;
  void DrawOver(const UiGraphic& graphic, const Area& area, const Brush& brush) const override;

  float _enabledAt = 0;
};

// A blurred silhouette behind: a shadow or, in a light colour and without offset, a halo.
class SoftShadow : public UiEffect {
 public:
  Color color{0, 0, 0, 0.4f};
  Vec2 offset{0, -12};
  float blur = 28;
  float spread = 0;  // enlarges it on every side

 private:
  void DrawBehind(const UiGraphic& graphic, const Area& area, const Brush& brush) const override;
};

// Blends every visible pixel towards one colour.
class ColorFill : public UiEffect {
 public:
  Color color = kWhite;
  float factor = 1;

 private:
  void Adjust(Brush& brush) const override;
};

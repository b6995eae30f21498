// The base of what is seen in the interface. A disabled graphic is neither drawn nor touched.
#pragma once

#include "platform/ui/UiPart.h"

class UiGraphic : public UiPart {
 public:
  Color color = kWhite;
  // Stops presses, even when transparent, and hands them to the nearest control at or above it. Panels and
  // backdrops set this; a control catches presses in its own rectangle without it.
  bool touchTarget = false;
  // Ignores its rectangle and fills the whole window, which may be wider or taller than the canvas.
  bool coversWindow = false;

  // Draws it without the effects on its object.
  virtual void DrawIn(const Area& area, const Brush& brush) const = 0;

 private:
  void Draw(const Brush& brush, const UiContext& context) const final;
  bool Catches(Vec2 point) const final;
};

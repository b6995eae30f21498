// Marks that point the player at things in the world, as the main camera sees them.
#pragma once

#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/UiGraphic.h"

class IndicatorDisplay;

// On the object to point at. It shows while it is active and enabled, on the displays it was given.
class TargetIndicator : public Component {
 public:
  enum class Kind {
    OnScreen,   // a mark bobbing over the object while it is in view
    OffScreen,  // an arrow at the display's edge while it is not; the sprite points up
  };

  explicit TargetIndicator(Kind shownWhen = Kind::OnScreen, Ref<Sprite> mark = nullptr, Color tint = kWhite)
      : kind(shownWhen), sprite(mark), color(tint) {}

  Kind kind;
  Ref<Sprite> sprite;
  Color color;
  float size = 90;

  // Adding a display again changes nothing.
  void AddDisplay(IndicatorDisplay& display);
};

// The overlay element that draws indicators. Arrows keep inside its rectangle.
class IndicatorDisplay : public UiGraphic {
 public:
  struct Mark {
    const TargetIndicator* indicator;
    Vec2 position;  // in the display's own coordinates
    float degrees;
  };

  // What it shows now.
  std::vector<Mark> Marks() const;

  void DrawIn(const Area& area, const Brush& brush) const override;

 private:
  friend class TargetIndicator;

  std::vector<Ref<TargetIndicator>> _indicators;
};

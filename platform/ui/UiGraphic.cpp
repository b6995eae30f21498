#include "platform/ui/UiGraphic.h"

#include "platform/ui/UiEffects.h"
#include "platform/ui/draw/Brush.h"

void UiGraphic::Draw(const Brush& brush, const UiContext& context) const {
  Brush own = brush;
  if (coversWindow) own.placement = {};
  const Area area = coversWindow ? context.window : Rect().LocalArea();
  // A faded-out graphic is about to fade in, as a sight does when the player aims: its sprites are readied
  // now, so that the frame that shows it does not first have to rasterise them.
  if (color.a <= 0) {
    own.foresees = true;
    return DrawIn(area, own);
  }

  std::vector<const UiEffect*> effects;
  Object().ForEach<UiEffect>([&](const UiEffect& effect) {
    if (effect.Enabled()) effects.push_back(&effect);
  });
  for (const UiEffect* effect : effects) effect->DrawBehind(*this, area, own);
  for (const UiEffect* effect : effects) effect->Adjust(own);
  DrawIn(area, own);
  for (const UiEffect* effect : effects) effect->DrawOver(*this, area, own);
}

bool UiGraphic::Catches(Vec2 point) const {
  return touchTarget && (coversWindow || Rect().LocalArea().Contains(point));
}

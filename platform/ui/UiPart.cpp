/*
 * Finds and caches an element's rectangle, and narrows the context handed down: clips intersect,
 * alphas multiply, and a switch once off stays off below.
 */
#include "platform/ui/UiPart.h"

#include "platform/ui/draw/Brush.h"

UiRect& UiPart::Rect() const {
  if (!_rect) _rect = Object().GetOrAdd<UiRect>();
  return *_rect;
}

void UiPart::MaskToRect(UiContext& context) const {
  context.clip = context.clip.Intersection(Placement::Flattening(context.toCanvas)(Rect().LocalArea()));
}

void UiGroup::Affect(UiContext& context) const {
  context.tint.a *= Clamp01(alpha);
  context.interactable &= interactable;
  context.catchesTouches &= catchesTouches;
}

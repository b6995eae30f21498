/*
 * Builds tweens from a getter and a setter that go through the element's own methods, so each step
 * clamps the fill, refreshes the anchors or passes a new size to the rectangles below; `Fade`
 * works on the alpha field itself.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/UiImage.h"

namespace tween {

Tween Fade(UiGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }

Tween FillTo(UiImage& image, float amount, float seconds) {
  return Property(
      image, [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); },
      amount, seconds);
}

Tween MoveAnchored(UiRect& rect, Vec2 to, float seconds) {
  return Property(
      rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to, seconds);
}

Tween Resize(UiRect& rect, Vec2 to, float seconds) {
  return Property(
      rect, [&rect] { return rect.Size(); }, [&rect](Vec2 value) { rect.SetSize(value); }, to, seconds);
}

}  // namespace tween

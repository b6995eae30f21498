/*
 * Draws a partly filled sprite by cutting the brush, not by shrinking the area, so the picture
 * stays in place while more of it shows. `DrawIn` fits the area, picks the cuts and ends in
 * `DrawWhole`, which chooses between slicing and stretching.
 */
#include "platform/ui/UiImage.h"

#include "platform/ui/draw/Brush.h"

namespace {

Area FitInside(const Area& area, Vec2 shape) {
  const Vec2 scales = area.Size() / shape;
  // The smaller scale wins: a 100 by 50 sprite in a 200 by 200 area gets scale 2 and ends 200 by
  // 100.
  return Area::Around(area.Center(), shape * std::min(scales.x, scales.y));
}

}  // namespace

void UiImage::SetNativeSize() {
  if (sprite) Rect().SetSize(sprite->NativeSize());
}

void UiImage::DrawIn(const Area& area, const Brush& brush) const {
  const Area shown = keepsAspect && sprite ? FitInside(area, sprite->NativeSize()) : area;
  if (fill == Fill::Whole || _fillAmount == 1) return DrawWhole(shown, brush);
  if (_fillAmount == 0) return;

  const Vec2 rising = shown.At(Vec2{_fillAmount});
  const Vec2 falling = shown.At(Vec2{1 - _fillAmount});
  switch (fill) {
    case Fill::FromLeft:
      return DrawWhole(shown, brush.Cut(rising, {-1, 0}));
    case Fill::FromRight:
      return DrawWhole(shown, brush.Cut(falling, {1, 0}));
    case Fill::FromBottom:
      return DrawWhole(shown, brush.Cut(rising, {0, -1}));
    case Fill::FromTop:
      return DrawWhole(shown, brush.Cut(falling, {0, 1}));
    default:
      return DrawSector(shown, brush);
  }
}

void UiImage::DrawWhole(const Area& area, const Brush& brush) const {
  if (sliced && sprite) return brush.DrawSliced(area, *sprite, color);
  brush.DrawSprite(area, sprite.Get(), color);
}

// A sector past the half is not convex, so it is drawn as the first half and the rest.
void UiImage::DrawSector(const Area& area, const Brush& brush) const {
  const float side = fill == Fill::Clockwise ? 1 : -1;
  const float angle = 2 * kPi * _fillAmount;
  // Points back from the hand to what it has swept: at a quarter clockwise it is {0, 1}, which
  // leaves the upper half of the right-hand side.
  const Vec2 behindHand{-side * std::cos(angle), std::sin(angle)};
  const Brush firstHalf = brush.Cut(area.Center(), {side, 0});
  if (_fillAmount <= 0.5f) return DrawWhole(area, firstHalf.Cut(area.Center(), behindHand));
  DrawWhole(area, firstHalf);
  DrawWhole(area, brush.Cut(area.Center(), {-side, 0}).Cut(area.Center(), behindHand));
}

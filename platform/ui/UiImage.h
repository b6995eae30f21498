// Shows a sprite, tinted by its colour; without a sprite, a plain rectangle.
#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/UiGraphic.h"

// Where a partly filled image starts from.
enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

class UiImage : public UiGraphic {
 public:
  explicit UiImage(Ref<Sprite> shown = nullptr, Color tint = kWhite) : sprite(shown) { color = tint; }
  explicit UiImage(const BoxStyle& style) : sprite(Sprite::Box(style)) {}

  Ref<Sprite> sprite;
  bool keepsAspect = false;
  bool sliced = false;      // a box never stretches its corners anyway
  Fill fill = Fill::Whole;  // the round ones start at twelve o'clock

  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  void SetSprite(Ref<Sprite> shown) { sprite = shown; }
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void DrawIn(const Area& area, const Brush& brush) const override;

 private:
  void DrawWhole(const Area& area, const Brush& brush) const;
  void DrawSector(const Area& area, const Brush& brush) const;

  float _fillAmount = 1;
};

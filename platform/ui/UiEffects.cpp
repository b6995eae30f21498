/*
 * Draws extra passes of a graphic, or alters its brush, through `DrawIn`, which leaves effects
 * out, so an effect cannot set itself off again. A silhouette washes the picture to one colour but
 * keeps its shape.
 */
#include "platform/ui/UiEffects.h"

#include "platform/scene/Time.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/draw/Brush.h"

namespace {

constexpr Vec2 kShineHeading{0.9063f, -0.4226f};  // 25 degrees below the horizontal

Brush Silhouette(Brush brush, Color color) {
  brush.wash = color.WithAlpha(1);
  brush.tint.a *= color.a;
  return brush;
}

}  // namespace

void Shine::OnEnable() { _enabledAt = Time::RealNow(); }

void Shine::DrawOver(const UiGraphic& graphic, const Area& area, const Brush& brush) const {
  const float progress = Repeat(Time::RealNow() - _enabledAt, sweepSeconds + pauseSeconds) / sweepSeconds;
  if (progress >= 1) return;

  const float half = width / 2;
  // The band's middle starts half a width before one corner and ends half a width past the
  // opposite one, so the band enters and leaves unseen.
  const float way = glm::dot(area.Size(), glm::abs(kShineHeading)) + width;
  const Vec2 middle = area.Center() + kShineHeading * way * (progress - 0.5f);
  for (const Vec2& outwards : {kShineHeading, -kShineHeading}) {
    const Brush flank = Silhouette(brush, color).Cut(middle, outwards);
    graphic.DrawIn(area, flank.Cut(middle + outwards * half, -outwards, half));
  }
}

void SoftShadow::DrawBehind(const UiGraphic& graphic, const Area& area, const Brush& brush) const {
  Brush soft = Silhouette(brush, color).Moved(offset);
  soft.blur = blur;
  graphic.DrawIn(area.Grown(Vec2{spread}), soft);
}

void ColorFill::Adjust(Brush& brush) const { brush.wash = color.WithAlpha(Clamp01(factor)); }

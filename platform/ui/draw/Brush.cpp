/*
 * Turns boxes, sprites and glyphs into coloured patches for the draw list. A brush is a value:
 * `Moved` and `Cut` return changed copies, so the caller's brush stays as it was. The drawing
 * methods pick a paint and hand a patch to `Emit`, which cuts it, fades it, places it and clips
 * it, in that order. Tint multiplies colours and wash pulls them towards one. A foreseeing brush
 * goes the same way, but only has its paint readied.
 */
#include "platform/ui/draw/Brush.h"

#include <bit>

#include "platform/math/Numbers.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/draw/Patch.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/Typeface.h"

namespace {

constexpr int kSmallestIcon = 16;
constexpr int kLargestIcon = 2048;
constexpr int kBlurCopies = 8;
constexpr float kBlurCopyAlpha = 0.3f;
constexpr float kTiny = 1e-4f;

Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

Area Placement::operator()(const Area& area) const {
  // The bounds of the turned area: 100 by 50 turned by 90 degrees gives 50 by 100.
  const Vec2 reach = glm::abs(axes[0]) * area.Size().x + glm::abs(axes[1]) * area.Size().y;
  return Area::Around((*this)(area.Center()), reach);
}

std::optional<Vec2> Placement::Undo(Vec2 placed) const {
  if (glm::determinant(axes) == 0) return std::nullopt;
  return glm::inverse(axes) * (placed - origin);
}

Brush Brush::Moved(Vec2 offset, float degrees) const {
  const Vec2 along{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  Brush moved = *this;
  // The new turn and offset apply before the old placement, so they count in this brush's own
  // coordinates. Cuts made earlier move along, since they are applied before placement.
  moved.placement = {placement.axes * glm::mat2(along, Vec2{-along.y, along.x}), placement(offset)};
  return moved;
}

Brush Brush::Cut(Vec2 point, Vec2 towards, float fadeWidth) const {
  Brush cut = *this;
  cut._cuts.at(cut._cutCount++) = {point, towards, fadeWidth};
  return cut;
}

void Brush::DrawBox(const Area& area, const BoxStyle& style, Color color) const {
  // One layer is enough for a single colour, and needed for a translucent one: a lip's base and
  // face at alpha 0.4 would overlap to 0.64.
  const bool isSilhouette = wash.a >= 1 && style.color.a > 0;
  if (isSilhouette) return DrawBoxLayer(area, {.color = style.color, .radius = style.radius}, color);
  if (style.lip <= 0) return DrawBoxLayer(area, style, color);

  BoxStyle base = style;
  base.color = style.lipColor;
  base.bottomColor.reset();
  DrawBoxLayer(area, base, color);

  Margins faceMargins = Margins::All(style.border);
  faceMargins.bottom += style.lip;
  // Less the border, so that the inner corner stays concentric with the outer: a radius of 20 with
  // a border of 4 gives 16.
  const BoxStyle face{style.color, style.bottomColor, std::max(style.radius - style.border, 0.f)};
  DrawBoxLayer(faceMargins.Inside(area), face, color);
}

void Brush::DrawBoxLayer(const Area& area, const BoxStyle& style, Color color) const {
  if (area.IsEmpty()) return;
  const Vec4 top = Washed(style.color * color);
  const Vec4 bottom = Washed(style.bottomColor.value_or(style.color) * color);
  const bool hasSmoothEdge = style.radius > 0 || style.border > 0 || blur > 0 || placement.axes[0].y != 0;
  if (!hasSmoothEdge) return Emit({PaintKind::Flat}, Patch(area, area, top, bottom), {});

  // At least one pixel, in units: 0.5 at two pixels per unit. The soft edge straddles the outline,
  // hence half of it is added around the area below.
  const float edgeWidth = std::max(blur, 1 / std::max(PixelsPerUnit(), kTiny));
  const Vec2 half = area.Size() / 2.f;
  const Area drawn = area.Grown(Vec2{edgeWidth / 2});
  const PatchFinish finish{{half, std::min({style.radius, half.x, half.y}), style.border},
                           Washed(style.borderColor * color),
                           1 / edgeWidth};
  Emit({PaintKind::Box}, Patch(drawn, drawn.Moved(-area.Center()), top, bottom), finish);
}

void Brush::DrawSprite(const Area& area, const Sprite* sprite, Color color) const {
  if (!sprite) return DrawBox(area, {}, color);
  if (sprite->Style()) return DrawBox(area, *sprite->Style(), color);
  DrawSpritePart(area, {Vec2{0}, Vec2{1}}, PaintOf(*sprite, area.Size()), color);
}

void Brush::DrawSliced(const Area& area, const Sprite& sprite, Color color) const {
  const Vec2 borders = sprite.Slices().Total();
  if (sprite.Style() || borders == Vec2{0}) return DrawSprite(area, &sprite, color);

  // Corners give way when the area is too small to hold them.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(borders, kTiny), 1.f);
  const Vec2 low{sprite.Slices().left, sprite.Slices().bottom};
  const Vec2 high = borders - low;
  // If borders of 40 meet a width of 30, the squeeze is 0.75: the corners touch, and
  // `DrawSpritePart` drops the empty cells between them.
  const Vec2 lines[] = {area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
  const Vec2 sources[] = {Vec2{0}, low / sprite.NativeSize(), 1.f - high / sprite.NativeSize(), Vec2{1}};
  const Paint paint = PaintOf(sprite, sprite.NativeSize());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* at) {
        return Area{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      DrawSpritePart(cell(lines), cell(sources), paint, color);
    }
  }
}

void Brush::DrawSpritePart(const Area& area, const Area& source, const Paint& paint, Color color) const {
  if (area.IsEmpty()) return;
  // The wash travels beside the tint here, because it must act on the sprite's own pixels, which
  // the corner colours do not hold.
  const PatchFinish finish{.accent = ToVec4(wash)};
  Vec4 tinted = ToVec4(color * tint);
  if (blur <= 0) return Emit(paint, Patch(area, source, tinted, tinted), finish);

  // Faint copies in a circle stand in for a true blur.
  tinted.a *= kBlurCopyAlpha;
  for (int copy = 0; copy < kBlurCopies; ++copy) {
    const float angle = 2 * kPi * copy / kBlurCopies;
    const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (blur / 2);
    Emit(paint, Patch(area.Moved(offset), source, tinted, tinted), finish);
  }
}

// Icons are rasterised at powers of two, so that a scale tween needs few rasters and none is ever stretched.
Paint Brush::PaintOf(const Sprite& sprite, Vec2 size) const {
  const int pixels =
      std::clamp(CeilToInt(std::max(size.x, size.y) * PixelsPerUnit()), kSmallestIcon, kLargestIcon);
  // 100 units at 1.5 pixels each make 150, hence 256. Both limits are powers of two, so rounding
  // up cannot pass the larger.
  return {PaintKind::Sprite, &sprite, static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels)))};
}

void Brush::DrawGlyph(char32_t character, bool bold, Vec2 pen, float size, Color color,
                      float thickening) const {
  const GlyphAtlas::Entry& glyph = _glyphs->Find(character, bold);
  if (glyph.extent.IsEmpty()) return;

  const float reach = size * GlyphField::kReach / GlyphField::kPixelsPerEm;
  const float edgeWidth = std::min(std::max(blur, 1 / std::max(PixelsPerUnit(), kTiny)), reach);
  // The field reaches no further than `reach`, so the outline and half its soft edge must end
  // there.
  thickening = std::min(thickening, reach - edgeWidth / 2);
  const Area area{pen + glyph.extent.min * size, pen + glyph.extent.max * size};

  // The field's margin is drawn only as far as ink can reach into it.
  const Vec2 unused = Vec2{std::max(reach - thickening - edgeWidth, 0.f)} / area.Size();
  const auto trimmed = [&](const Area& whole) { return Area{whole.At(unused), whole.At(1.f - unused)}; };
  const PatchFinish finish{.shape = {thickening / (2 * reach), 0, 0, 0}, .sharpness = 2 * reach / edgeWidth};
  const Vec4 ink = Washed(color);
  Emit({PaintKind::Glyph}, Patch(trimmed(area), trimmed(glyph.onSheet), ink, ink), finish);
}

Vec4 Brush::Washed(Color color) const {
  const Color tinted = color * tint;
  // Alpha comes from the tinted colour alone, so a wash recolours without making anything more or
  // less opaque.
  return ToVec4(Lerp(tinted, wash, wash.a).WithAlpha(Clamp01(tinted.a)));
}

void Brush::Emit(const Paint& paint, Patch patch, const PatchFinish& finish) const {
  if (foresees) return _list->Foresee(paint);
  const std::span cuts(_cuts.data(), _cutCount);
  for (const Edge& cut : cuts) patch.KeepSide(cut.point, cut.towards);
  for (Patch::Corner& corner : patch) {
    for (const Edge& cut : cuts) {
      if (cut.fadeWidth <= 0) continue;
      // Reckoned at the corners and blended between them, so the ramp is even when the patch ends
      // where the fade does, as in `Shine`.
      corner.color.a *= Clamp01(glm::dot(corner.position - cut.point, cut.towards) / cut.fadeWidth);
    }
    corner.position = placement(corner.position);
  }
  // The clip is in placed coordinates, unlike the cuts, so it has to wait until the corners are
  // placed.
  patch.KeepInside(clip);
  _list->Add(paint, patch, finish);
}

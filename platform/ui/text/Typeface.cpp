/*
 * Turns characters into advances and into fields of distances to their contour, reading three font
 * faces through FreeType. The faces are opened on the first use of Shared and stay open until the
 * program ends. Each request first picks a face, falling back on the signs. Advances are
 * remembered, while Render draws its glyph anew and FillDistances turns the coverage into
 * distances, which ReachOut spreads from the pixels along the contour.
 */
#include "platform/ui/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

constexpr int kReach = GlyphField::kReach;
constexpr int kSpan = 2 * kReach + 1;

// Shortens the distances around a pixel that lies `lead` short of the contour, as seen from them.
void ReachOut(std::vector<float>& distances, int width, glm::ivec2 pixel, float lead) {
  static const auto kWays = [] {
    std::array<float, static_cast<std::size_t>(kSpan) * kSpan> ways{};
    for (int at = 0; at < kSpan * kSpan; ++at)
      ways[at] = std::hypot(at % kSpan - kReach, at / kSpan - kReach);
    return ways;
  }();
  const float* way = kWays.data();
  for (int y = pixel.y - kReach; y <= pixel.y + kReach; ++y) {
    // The pixel must lie at least kReach from every edge of the field, or the square around it
    // would run outside.
    float* row = &distances[y * width + pixel.x - kReach];
    for (int x = 0; x < kSpan; ++x) row[x] = std::min(row[x], *way++ + lead);
  }
}

// A pixel's coverage tells how far within it the contour runs, which keeps thick outlines smooth.
void FillDistances(const FT_Bitmap& bitmap, GlyphField& field) {
  const auto coverageAt = [&](int x, int y) {
    // Left of or above the ink this wraps round to a huge number, so the one comparison below also
    // makes the margin blank on those sides.
    const unsigned column = x - GlyphField::kMargin;
    const unsigned row = y - GlyphField::kMargin;
    return column < bitmap.width && row < bitmap.rows ? bitmap.buffer[row * bitmap.pitch + column] / 255.f
                                                      : 0;
  };
  const std::size_t count = static_cast<std::size_t>(field.width) * field.height;
  std::vector<float> toInk(count, kReach);
  std::vector<float> toPaper(count, kReach);
  // The margin is kReach + 1, so the loops still take in one blank ring around the ink, and the
  // square of ReachOut always fits.
  for (int y = kReach; y < field.height - kReach; ++y) {
    for (int x = kReach; x < field.width - kReach; ++x) {
      const float own = coverageAt(x, y);
      const auto [least, most] = std::minmax(
          {own, coverageAt(x - 1, y), coverageAt(x + 1, y), coverageAt(x, y - 1), coverageAt(x, y + 1)});
      // A full pixel leads by -0.5, so its blank neighbour, 1 away, lies 0.5 from the contour; a
      // pixel covered by a quarter lies 0.25 outside it.
      if (own > 0 && least < 0.5f) ReachOut(toInk, field.width, {x, y}, 0.5f - own);
      if (own < 1 && most >= 0.5f) ReachOut(toPaper, field.width, {x, y}, own - 0.5f);
    }
  }

  field.values.resize(count);
  for (int at = 0; at < field.width * field.height; ++at) {
    const float inside = coverageAt(at % field.width, at / field.width) >= 0.5f ? toPaper[at] : -toInk[at];
    // No distance exceeds kReach, so the byte cannot overflow: the contour itself gives 128, half
    // a pixel inside gives 133, and 12 pixels inside give 255.
    field.values[at] = static_cast<std::uint8_t>(std::lround(127.5f * (1 + inside / kReach)));
  }
}

}  // namespace

struct Typeface::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  FT_Face signs = nullptr;
  std::array<std::unordered_map<char32_t, float>, 2> advances;  // regular, bold

  // This closes the faces too, also when the constructor of Typeface throws halfway.
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
      throw std::runtime_error(std::string("cannot read the font ") + path);
    }
    FT_Set_Pixel_Sizes(face, 0, GlyphField::kPixelsPerEm);
    return face;
  }

  FT_Face For(char32_t character, bool isBold) const {
    const FT_Face face = isBold ? bold : regular;
    return FT_Get_Char_Index(face, character) != 0 ? face : signs;
  }
};

Typeface& Typeface::Shared() {
  static Typeface typeface;
  return typeface;
}

Typeface::Typeface() : _faces(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&_faces->library) != 0) throw std::runtime_error("cannot start FreeType");
  _faces->regular = _faces->Open(FONT_REGULAR);
  _faces->bold = _faces->Open(FONT_BOLD);
  _faces->signs = _faces->Open(FONT_SIGNS);
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character, bool bold) {
  const auto [known, isNew] = _faces->advances[bold].try_emplace(character, 0.f);
  if (isNew) {
    const FT_Face face = _faces->For(character, bold);
    FT_Fixed advance = 0;
    // Unscaled font units are not rounded to pixels: 1024 units in a face of 2048 to the em make
    // 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    known->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return known->second;
}

GlyphField Typeface::Render(char32_t character, bool bold) {
  const FT_Face face = _faces->For(character, bold);
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlot glyph = face->glyph;
  // A blank has no ink and yields an empty field of width 0, as does a glyph that fails to load.
  if (glyph->bitmap.width == 0) return {};

  GlyphField field;
  field.width = static_cast<int>(glyph->bitmap.width) + 2 * GlyphField::kMargin;
  field.height = static_cast<int>(glyph->bitmap.rows) + 2 * GlyphField::kMargin;
  // With the ink's top at 40 and 42 rows, the height is 68 and the bottom lies at 40 + 13 - 68 =
  // -15: 2 pixels below the baseline, and the margin.
  const glm::vec2 bottomLeft{glyph->bitmap_left - GlyphField::kMargin,
                             glyph->bitmap_top + GlyphField::kMargin - field.height};
  const float emsPerPixel = 1.f / GlyphField::kPixelsPerEm;
  field.extent = {bottomLeft * emsPerPixel,
                  (bottomLeft + glm::vec2{field.width, field.height}) * emsPerPixel};
  FillDistances(glyph->bitmap, field);
  return field;
}

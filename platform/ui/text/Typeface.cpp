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

constexpr float kFar = 1e6f;

// Replaces each squared distance along a line by the least one reachable from it within the field's reach.
void SpreadAlongLine(float* line, int count, int stride, std::vector<float>& before) {
  before.resize(count);
  for (int i = 0; i < count; ++i) before[i] = line[i * stride];
  for (int i = 0; i < count; ++i) {
    float least = before[i];
    for (int step = 1; step <= GlyphField::kReach && step * step < least; ++step) {
      const float way = static_cast<float>(step * step);
      if (i >= step) least = std::min(least, before[i - step] + way);
      if (i + step < count) least = std::min(least, before[i + step] + way);
    }
    line[i * stride] = least;
  }
}

void Spread(std::vector<float>& squaredDistances, int width, int height) {
  std::vector<float> scratch;
  for (int x = 0; x < width; ++x) SpreadAlongLine(&squaredDistances[x], height, width, scratch);
  for (int y = 0; y < height; ++y) SpreadAlongLine(&squaredDistances[y * width], width, 1, scratch);
}

// Partly covered pixels seed a fractional distance, which keeps slanted contours smooth.
void FillDistances(const FT_Bitmap& bitmap, GlyphField& field) {
  const std::size_t count = static_cast<std::size_t>(field.width) * field.height;
  std::vector<float> toInk(count, kFar);
  std::vector<float> toPaper(count, 0);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int coverage = bitmap.buffer[y * bitmap.pitch + x];
      if (coverage == 0) continue;
      const std::size_t at = (y + GlyphField::kReach) * field.width + x + GlyphField::kReach;
      const float outside = 0.5f - coverage / 255.f;
      toInk[at] = outside > 0 ? outside * outside : 0;
      toPaper[at] = coverage == 255 ? kFar : (outside < 0 ? outside * outside : 0);
    }
  }
  Spread(toInk, field.width, field.height);
  Spread(toPaper, field.width, field.height);

  field.values.resize(count);
  for (std::size_t at = 0; at < count; ++at) {
    const float inside = (std::sqrt(toPaper[at]) - std::sqrt(toInk[at])) / GlyphField::kReach;
    field.values[at] = static_cast<std::uint8_t>(std::lround(127.5f * (1 + std::clamp(inside, -1.f, 1.f))));
  }
}

}  // namespace

struct Typeface::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  FT_Face signs = nullptr;
  std::array<std::unordered_map<char32_t, float>, 2> advances;  // regular, bold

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
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    known->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return known->second;
}

GlyphField Typeface::Render(char32_t character, bool bold) {
  const FT_Face face = _faces->For(character, bold);
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlot glyph = face->glyph;
  if (glyph->bitmap.width == 0) return {};

  GlyphField field;
  field.width = static_cast<int>(glyph->bitmap.width) + 2 * GlyphField::kReach;
  field.height = static_cast<int>(glyph->bitmap.rows) + 2 * GlyphField::kReach;
  const glm::vec2 bottomLeft{glyph->bitmap_left - GlyphField::kReach,
                             glyph->bitmap_top + GlyphField::kReach - field.height};
  const float emsPerPixel = 1.f / GlyphField::kPixelsPerEm;
  field.extent = {bottomLeft * emsPerPixel,
                  (bottomLeft + glm::vec2{field.width, field.height}) * emsPerPixel};
  FillDistances(glyph->bitmap, field);
  return field;
}

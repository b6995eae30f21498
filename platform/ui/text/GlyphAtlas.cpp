/*
 * Renders each glyph on first use and packs its field onto shelves, filled from left to right and
 * stacked along the sheet. Find keeps the entries, and TakeChangedRows tells UiRenderer which rows
 * to upload.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/ui/text/Typeface.h"

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, bool bold) {
  const auto [known, isNew] = _entries.try_emplace({character, bold});
  // An entry without ink is kept too, so a glyph that found no room is not rendered again.
  if (isNew) known->second = Add(character, bold);
  return known->second;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
  // With nothing new, kHeight is lowered to _shelfBottom and the range is empty.
  return {std::min(std::exchange(_firstChangedRow, kHeight), _shelfBottom), _shelfBottom};
}

GlyphAtlas::Entry GlyphAtlas::Add(char32_t character, bool bold) {
  const GlyphField field = Typeface::Shared().Render(character, bold);
  if (_shelfFill + field.width > kWidth) {
    _shelfTop = _shelfBottom;
    _shelfFill = 0;
  }
  if (field.values.empty() || _shelfTop + field.height > kHeight) return {};

  _shelfBottom = std::max(_shelfBottom, _shelfTop + field.height);
  _values.resize(static_cast<std::size_t>(_shelfBottom) * kWidth);
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.values[static_cast<std::size_t>(y) * field.width], field.width,
                &_values[static_cast<std::size_t>(_shelfTop + y) * kWidth + _shelfFill]);
  }
  _firstChangedRow = std::min(_firstChangedRow, _shelfTop);

  const glm::vec2 sheet{kWidth, kHeight};
  // The minimum corner takes the field's last row, so fields are stored top row first.
  const Area onSheet{glm::vec2{_shelfFill, _shelfTop + field.height} / sheet,
                     glm::vec2{_shelfFill + field.width, _shelfTop} / sheet};
  _shelfFill += field.width;
  return {field.extent, onSheet};
}

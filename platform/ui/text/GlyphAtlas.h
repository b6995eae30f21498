// The distance fields of all glyphs drawn so far, packed in rows on one sheet so that any text is one batch.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/ui/Area.h"

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 2048;

  struct Entry {
    Area extent;   // in ems from the pen; empty for a glyph without ink
    Area onSheet;  // texture coordinates of the extent's corners
  };

  // Adds the glyph on first use. Once the sheet is full, new glyphs have no ink.
  const Entry& Find(char32_t character, bool bold);

  const std::uint8_t* Row(int y) const { return &_values[static_cast<std::size_t>(y) * kWidth]; }
  // The rows [first, second) written since the last call.
  std::pair<int, int> TakeChangedRows();

 private:
  Entry Add(char32_t character, bool bold);

  std::map<std::pair<char32_t, bool>, Entry> _entries;
  std::vector<std::uint8_t> _values;
  int _shelfTop = 0;
  int _shelfBottom = 0;
  int _shelfFill = 0;
  int _firstChangedRow = kHeight;
};

// The game's lettering, regular and bold, with a second face for the signs that the first one lacks.
// All measures are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Area.h"

// A glyph as distances to its contour, from which it is drawn sharply at any size and with any outline.
struct GlyphField {
  static constexpr int kPixelsPerEm = 56;
  // The distance from the contour, in pixels, at which the values reach 0 (outside) and 255 (inside).
  static constexpr int kReach = 12;
  static constexpr int kMargin = kReach + 1;  // pixels around the ink

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;  // rows from the top
  Area extent;                       // in ems from the pen on the baseline
};

class Typeface {
 public:
  static constexpr float kCapitalHeight = 0.711f;

  // Throws when a font file cannot be read.
  static Typeface& Shared();
  ~Typeface();

  float Advance(char32_t character, bool bold);
  GlyphField Render(char32_t character, bool bold);

 private:
  struct Faces;

  Typeface();

  std::unique_ptr<Faces> _faces;
};

// A text broken into lines and placed in a rectangle.
#pragma once

#include <vector>

#include "platform/ui/Area.h"
#include "platform/ui/text/Markup.h"

// How a text is set in its rectangle.
struct TextFormat {
  float size = 48;  // canvas units to the em
  bool bold = true;
  glm::vec2 alignment = Anchor::kCenter;
  bool wraps = false;
  // A text too large for its rectangle shrinks, down to this fraction of its size; 1 never shrinks.
  float smallestScale = 0.4f;
  float lineSpacing = 1.2f;  // ems from baseline to baseline

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  struct Glyph {
    Letter letter;
    glm::vec2 pen;  // on the baseline, from the rectangle's bottom left
    int index;      // among the text's characters
  };

  std::vector<Glyph> glyphs;  // without blanks
  float size = 0;             // after shrinking
  glm::vec2 extent{0};        // of the block of lines
  int lineCount = 0;
  glm::vec2 end{0};  // the pen after the last character
};

TextLayout LayOutText(const std::vector<Letter>& letters, const TextFormat& format, glm::vec2 room);

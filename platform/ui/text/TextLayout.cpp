/*
 * Breaks letters into lines and gives each visible one a pen position within the room. Typesetter
 * measures the advances once, in ems, so that trying another size only means breaking the lines
 * again. Run shrinks the size until the block fits or the smallest size is reached, and Place then
 * scales the result to the room's units.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/text/Typeface.h"

namespace {

constexpr float kShrinkStep = 0.96f;
// Keeps rounding errors from wrapping or shrinking a text that just fits.
constexpr float kTolerance = 0.01f;

struct Line {
  int begin = 0;
  int end = 0;
  float width = 0;  // ems
};

struct Block {
  std::vector<Line> lines;
  glm::vec2 extent{0};  // ems
  bool splitsWord = false;
};

class Typesetter {
 public:
  Typesetter(const std::vector<Letter>& letters, const TextFormat& format, glm::vec2 room)
      : _letters(letters), _format(format), _room(room) {
    _advances.reserve(letters.size());
    for (const Letter& letter : letters) {
      _advances.push_back(Typeface::Shared().Advance(letter.character, letter.bold || format.bold));
    }
  }

  TextLayout Run() const {
    const float smallest = _format.size * std::max(_format.smallestScale, 0.05f);
    float size = _format.size;
    Block block = Break(size);
    while (size > smallest && !Fits(block, size)) {
      // From 20 the sizes go 19.2, 18.43 and so on, ending exactly at the smallest, which is used
      // even if the text still overflows.
      size = std::max(size * kShrinkStep, smallest);
      block = Break(size);
    }
    return Place(block, size);
  }

 private:
  int Count() const { return static_cast<int>(_letters.size()); }

  bool Fits(const Block& block, float size) const {
    const glm::vec2 excess = block.extent * size - _room;
    // A split word counts as not fitting, so text shrinks before a word is broken for good.
    return !block.splitsWord && excess.x <= kTolerance && excess.y <= kTolerance;
  }

  Block Break(float size) const {
    // The limit is in ems: a room 200 wide at size 20 holds about 10.
    const float limit = _format.wraps ? (_room.x + kTolerance) / size : std::numeric_limits<float>::max();
    Block block;
    // Running up to and including Count gives an empty text one line, and a final newline an empty
    // line after it.
    for (int begin = 0; begin <= Count();) {
      const Line line = TakeLine(begin, limit);
      const bool endsInWord = line.end < Count() && !IsBlank(line.end);
      block.lines.push_back(line);
      block.extent.x = std::max(block.extent.x, line.width);
      block.splitsWord |= endsInWord;
      // The blank that ended a line is dropped, while a split word goes on with its next letter.
      begin = endsInWord ? line.end : line.end + 1;
    }
    block.extent.y = 1 + static_cast<float>(block.lines.size() - 1) * _format.lineSpacing;
    return block;
  }

  bool IsBlank(int index) const {
    return _letters[index].character == ' ' || _letters[index].character == '\n';
  }

  Line TakeLine(int begin, float limit) const {
    Line line{begin, begin, 0};
    std::optional<Line> wholeWords;
    for (; line.end < Count() && _letters[line.end].character != '\n'; ++line.end) {
      // Noted before the width test, so a blank that itself overflows ends the line without
      // costing it a word.
      if (IsBlank(line.end)) wholeWords = line;
      // The first letter is taken however wide it is; otherwise Break would never advance.
      if (line.width + _advances[line.end] > limit && line.end > begin) return wholeWords.value_or(line);
      line.width += _advances[line.end];
    }
    return line;
  }

  // Capitals sit in the middle of a line's em, so that a label looks centred on its button.
  TextLayout Place(const Block& block, float size) const {
    TextLayout layout;
    layout.size = size;
    layout.extent = block.extent * size;
    layout.lineCount = static_cast<int>(block.lines.size());
    // With y upwards, a room 100 high and a block of 40 at alignment 0.5 put the top at 70.
    const float top = (_room.y - layout.extent.y) * _format.alignment.y + layout.extent.y;
    float baseline = top - size * (1 + Typeface::kCapitalHeight) / 2;
    for (const Line& line : block.lines) {
      glm::vec2 pen{(_room.x - line.width * size) * _format.alignment.x, baseline};
      for (int index = line.begin; index < line.end; ++index) {
        Letter letter = _letters[index];
        letter.bold |= _format.bold;
        if (!IsBlank(index)) layout.glyphs.push_back({letter, pen, index});
        pen.x += _advances[index] * size;
      }
      // After the loop this is the pen behind the last line, or that line's start if it is empty.
      layout.end = pen;
      baseline -= _format.lineSpacing * size;
    }
    return layout;
  }

  const std::vector<Letter>& _letters;
  const TextFormat& _format;
  glm::vec2 _room;
  std::vector<float> _advances;
};

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextFormat& format, glm::vec2 room) {
  return Typesetter(letters, format, room).Run();
}

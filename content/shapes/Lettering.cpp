/*
 * Turns text into flat quads, one for each straight piece of a brush stroke. Lettering looks up
 * every character's strokes, sets the glyphs side by side in grid units, then scales the line to
 * the wanted height and centres it on the origin. A character that has no entry draws nothing but
 * still takes its advance, which is how a space works.
 */
#include <map>

#include "content/shapes/Shapes.h"

namespace shapes {
namespace {

// Letters are drawn on a grid 4 wide and 6 tall.
constexpr float kGlyphWidth = 4;
constexpr float kGlyphHeight = 6;
constexpr float kStrokeWidth = 1.25f;
constexpr float kAdvance = 6.2f;

// A glyph is its brush strokes, set apart by blanks; a stroke is a run of x, y digit pairs.
std::string_view StrokesOf(char letter) {
  static const std::map<char, std::string_view> kGlyphs = {
      {'A', "002640 1232"},
      {'B', "0006364543 033342413000"},
      {'C', "4536160501103041"},
      {'D', "00063645413000"},
      {'E', "46060040 0333"},
      {'F', "460600 0333"},
      {'G', "45361605011030414323"},
      {'H', "0006 4046 0343"},
      {'I', "2026 1030 1636"},
      {'J', "4641301001"},
      {'K', "0006 460340"},
      {'L', "060040"},
      {'M', "0006234640"},
      {'N', "00064046"},
      {'O', "100105163645413010"},
      {'P', "00063645443303"},
      {'Q', "100105163645413010 2240"},
      {'R', "00063645443303 2340"},
      {'S', "453616050413334241301001"},
      {'T', "2026 0646"},
      {'U', "060110304146"},
      {'V', "062046"},
      {'W', "0610233046"},
      {'X', "0046 0640"},
      {'Y', "062346 2320"},
      {'Z', "06460040"},
      {'0', "100105163645413010"},
      {'1', "152620 1030"},
      {'7', "064610"},
      {'$', "4515041333423101 2026"},
  };
  const auto found = kGlyphs.find(letter);
  return found == kGlyphs.end() ? "" : found->second;
}

// The two points must differ, since a zero length cannot be normalized. The order of the corners
// makes the quad's normal point along negative z.
void AddStroke(Shape& shape, Vec3 from, Vec3 to, Color color) {
  const Vec3 along = glm::normalize(to - from) * (kStrokeWidth / 2);
  const Vec3 left{-along.y, along.x, 0};
  const Vec3 start = from - along * 0.7f;  // strokes overlap, which closes the corners
  const Vec3 end = to + along * 0.7f;
  shape.AddQuad(start + left, end + left, end - left, start - left, color);
}

Shape Glyph(char letter, Color color) {
  const std::string_view strokes = StrokesOf(letter);
  const auto pointAt = [&](std::size_t i) { return Vec3(strokes[i] - '0', strokes[i + 1] - '0', 0); };
  Shape glyph;
  // For "002640 1232", i at 4 sees the blank at 6 and moves on to 7, the start of the next stroke.
  // An empty string never enters the loop.
  for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
    if (strokes[i + 2] == ' ') {
      ++i;
    } else {
      AddStroke(glyph, pointAt(i), pointAt(i + 2), color);
    }
  }
  return glyph;
}

}  // namespace

// The last letter adds only its own width: at height 6, one letter measures 4 and two measure
// 10.2.
float LetteringWidth(std::string_view text, float height) {
  return (kAdvance * (static_cast<float>(text.size()) - 1) + kGlyphWidth) * height / kGlyphHeight;
}

Shape Lettering(std::string_view text, float height, Color color) {
  Shape line;
  float x = 0;
  for (const char letter : text) {
    line += Glyph(letter, color).Move(x, 0, 0);
    x += kAdvance;
  }
  return line.Scale(height / kGlyphHeight).Move(-LetteringWidth(text, height) / 2, -height / 2, 0);
}

}  // namespace shapes

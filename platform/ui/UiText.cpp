/*
 * Turns the string into letters, lays them out for a given room and draws them from the bottom
 * layer up: drop, outline, ink, caret. `LayoutFor` keeps one layout, which drawing and measuring
 * in the same room share; `Changed` drops it when the string or its reading changes, and tells the
 * layouts.
 */
#include "platform/ui/UiText.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/draw/Brush.h"

namespace {

constexpr float kCaretBlinkSeconds = 1;
constexpr Area kCaret{{0.04f, -0.15f}, {0.11f, 0.85f}};  // in ems from the pen

}  // namespace

void UiText::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

void UiText::SetReadsMarkup(bool reads) {
  if (std::exchange(_readsMarkup, reads) != reads) Changed();
}

int UiText::CharacterCount() const { return CountOf(Letters()); }

Vec2 UiText::PreferredSize() const {
  // Shrinking is switched off in a copy, and the result bypasses the cache, so the layout in use
  // stays.
  TextFormat unshrunk = format;
  unshrunk.smallestScale = 1;
  return LayOutText(Letters(), unshrunk, Rect().Size()).extent;
}

bool UiText::FitsRect() const {
  const Vec2 room = Rect().Size();
  return glm::all(glm::lessThanEqual(LayoutFor(room).extent, room + 1.f));
}

float UiText::ShownSize() const { return LayoutFor(Rect().Size()).size; }

Area UiText::LinesArea() const {
  const Area area = Rect().LocalArea();
  const Vec2 extent = LayoutFor(area.Size()).extent;
  const Vec2 corner = area.min + (area.Size() - extent) * format.alignment;
  return {corner, corner + extent};
}

void UiText::DrawIn(const Area& area, const Brush& brush) const {
  if (!brush.Reaches(area.Grown(Vec2{format.size}))) return;
  const TextLayout& layout = LayoutFor(area.Size());

  // Layer by layer, so that no glyph's outline covers its neighbour.
  const auto drawLayer = [&](Vec2 offset, float thickening, auto colorOf) {
    for (const auto& [letter, pen, index] : layout.glyphs) {
      // Stopping here relies on the glyphs being in order of their index.
      if (index >= visibleCharacters) break;
      brush.DrawGlyph(letter.character, letter.bold, area.min + pen + offset * layout.size, layout.size,
                      colorOf(letter), thickening * layout.size);
    }
  };
  const auto rim = [&](const Letter&) { return outlineColor.WithAlpha(outlineColor.a * color.a); };
  if (drop > 0) drawLayer({0, -drop}, outline, rim);
  if (outline > 0) drawLayer({}, outline, rim);
  // A letter with a colour of its own still takes the alpha of the whole text, so fading the text
  // fades it too.
  drawLayer({}, 0, [&](const Letter& letter) { return letter.color.value_or(color).WithAlpha(color.a); });

  if (showsCaret && Repeat(Time::RealNow(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) {
    const Area caret{kCaret.min * layout.size, kCaret.max * layout.size};
    brush.DrawBox(caret.Moved(area.min + layout.end), {}, color);
  }
}

std::vector<Letter> UiText::Letters() const {
  return _readsMarkup ? ReadMarkup(_text) : ReadPlainText(_text);
}

const TextLayout& UiText::LayoutFor(Vec2 room) const {
  // `format` is a public field that can change without a call to `Changed`, so it is compared on
  // each use.
  if (!_typeset || _typeset->format != format || _typeset->room != room) {
    _typeset = {format, room, LayOutText(Letters(), format, room)};
  }
  return _typeset->layout;
}

void UiText::Changed() {
  _typeset.reset();
  UiLayout::Invalidate(&Object());
}

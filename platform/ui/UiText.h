// Styled text in a rectangle. It is set in type only when it is drawn or measured, so changing it is cheap.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "platform/ui/UiGraphic.h"
#include "platform/ui/text/TextLayout.h"

class UiText : public UiGraphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  explicit UiText(std::string text = "", TextFormat textFormat = {}, Color ink = kWhite)
      : format(textFormat), _text(std::move(text)) {
    color = ink;
  }

  TextFormat format;
  float outline = 0;  // in ems, up to about 0.15
  Color outlineColor = kBlack;
  float drop = 0;  // in ems: a copy in the outline's colour lies this far below
  // The rest keeps its room but is not drawn. Markup does not count.
  int visibleCharacters = kAllCharacters;
  bool showsCaret = false;
  // A name that the player needs whole, such as a house's, a gun's or a rival's. The checks of the interface
  // report one of which any part is cut off, where a free text may be cut by the edge of a scrolling view.
  bool isName = false;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // On by default (see Markup.h); off for what a player typed.
  void SetReadsMarkup(bool reads);
  int CharacterCount() const;

  // The room it takes at its full size, wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  // False when it spills out of its rectangle although shrunk as far as it may.
  bool FitsRect() const;
  // The size its letters are set at in its rectangle, after any shrinking, in its own units.
  float ShownSize() const;
  // Where its lines lie, in its own coordinates, as they are set in its rectangle.
  Area LinesArea() const;

  void DrawIn(const Area& area, const Brush& brush) const override;

 private:
  struct Typeset {
    TextFormat format;
    Vec2 room;
    TextLayout layout;
  };

  std::vector<Letter> Letters() const;
  const TextLayout& LayoutFor(Vec2 room) const;
  void Changed();

  std::string _text;
  bool _readsMarkup = true;
  mutable std::optional<Typeset> _typeset;
};

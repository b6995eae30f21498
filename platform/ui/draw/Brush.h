// Draws boxes, sprites and glyphs in an element's own coordinates. A brush is a small value: an element or an
// effect changes a copy to draw moved, tinted or cut.
#pragma once

#include <array>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/ui/Area.h"
#include "platform/ui/BoxStyle.h"

class DrawList;
class GlyphAtlas;
class Patch;
class Sprite;
struct Paint;
struct PatchFinish;

// Takes points of an element's plane into its canvas's.
struct Placement {
  glm::mat2 axes{1};
  Vec2 origin{0};

  static Placement Flattening(const Mat4& matrix) { return {glm::mat2(matrix), Vec2(matrix[3])}; }

  Vec2 operator()(Vec2 point) const { return origin + axes * point; }
  // The bounds of the placed area.
  Area operator()(const Area& area) const;
  // Nothing when the plane is scaled or turned to a line.
  std::optional<Vec2> Undo(Vec2 placed) const;
  float Scale() const { return std::max(glm::length(axes[0]), glm::length(axes[1])); }
};

class Brush {
 public:
  Brush(DrawList& list, GlyphAtlas& glyphs, float pixelsPerUnit)
      : _list(&list), _glyphs(&glyphs), _pixelsPerUnit(pixelsPerUnit) {}

  Placement placement;
  Area clip = Area::Everything();  // in the canvas
  Color tint = kWhite;
  Color wash = kTransparent;  // laid over every colour, with its strength as alpha
  float blur = 0;             // the width of soft edges
  bool foresees = false;      // draws nothing, and only readies the sprites it would have drawn

  bool Reaches(const Area& area) const { return clip.Overlaps(placement(area)); }

  Brush Moved(Vec2 offset, float degrees = 0) const;
  // Draws only what lies ahead of the line through the point, fading in over `fadeWidth`.
  Brush Cut(Vec2 point, Vec2 towards, float fadeWidth = 0) const;

  void DrawBox(const Area& area, const BoxStyle& style, Color color = kWhite) const;
  // No sprite is a plain rectangle.
  void DrawSprite(const Area& area, const Sprite* sprite, Color color = kWhite) const;
  // Keeps the sprite's corners at their native size and stretches what lies between.
  void DrawSliced(const Area& area, const Sprite& sprite, Color color) const;
  // `thickening` widens the glyph on every side, in the same units as its size.
  void DrawGlyph(char32_t character, bool bold, Vec2 pen, float size, Color color, float thickening) const;

 private:
  struct Edge {
    Vec2 point;
    Vec2 towards;
    float fadeWidth;
  };

  float PixelsPerUnit() const { return _pixelsPerUnit * placement.Scale(); }
  Vec4 Washed(Color color) const;
  void DrawBoxLayer(const Area& area, const BoxStyle& style, Color color) const;
  void DrawSpritePart(const Area& area, const Area& source, const Paint& paint, Color color) const;
  Paint PaintOf(const Sprite& sprite, Vec2 size) const;
  void Emit(const Paint& paint, Patch patch, const PatchFinish& finish) const;

  DrawList* _list;
  GlyphAtlas* _glyphs;
  float _pixelsPerUnit;         // of the canvas
  std::array<Edge, 4> _cuts{};  // two for a fill, two for a shine
  int _cutCount = 0;
};

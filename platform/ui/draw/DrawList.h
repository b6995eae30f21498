// The triangles of one canvas, gathered into few batches. A patch joins an earlier batch of its paint
// whenever nothing drawn in between overlaps it, so a list of like rows costs no more batches than one row.
#pragma once

#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "platform/ui/Area.h"

class Patch;
class Sprite;

// Each kind has a small shader of its own: a software rasteriser pays for every branch of a combined one.
enum class PaintKind { Flat, Box, Sprite, Glyph };

// What the triangles of one batch have in common.
struct Paint {
  PaintKind kind = PaintKind::Flat;
  const ::Sprite* sprite = nullptr;
  int spritePixels = 0;  // the longer side at which the sprite is rasterised

  bool operator==(const Paint&) const = default;
};

// What is the same all over one patch.
struct PatchFinish {
  // Box: half width, half height, corner radius, border width. Glyph: x thickens it.
  glm::vec4 shape{0};
  // Box: the border. Sprite: a colour laid over it, with its strength as alpha.
  glm::vec4 accent{0};
  // Box and glyph: how fast coverage rises with the distance from the contour.
  float sharpness = 1;
};

struct UiVertex {
  glm::vec2 position;
  glm::vec2 source;
  glm::vec4 color;
  PatchFinish finish;
};

class DrawList {
 public:
  struct Batch {
    Paint paint;
    std::vector<UiVertex> triangles;
    std::vector<Area> covered;
    Area bounds;
  };

  void Add(const Paint& paint, const Patch& patch, const PatchFinish& finish);
  // A sprite that is not seen now but may be at any moment, such as one faded out, so that its raster is
  // made ahead of the frame that first shows it.
  void Foresee(const Paint& paint);
  // Keeps the memory for the next frame.
  void Clear() {
    _used = 0;
    _foreseen.clear();
  }

  std::span<const Batch> Batches() const { return {_batches.data(), _used}; }
  std::span<const Paint> Foreseen() const { return _foreseen; }

 private:
  Batch& BatchFor(const Paint& paint, const Area& bounds);

  std::vector<Batch> _batches;
  std::size_t _used = 0;
  std::vector<Paint> _foreseen;
};

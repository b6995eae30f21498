// A convex piece of an element's surface. Fills, shine bands and masks all cut patches before they are drawn,
// so none of them needs GL state or breaks a batch.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Area.h"

class Patch {
 public:
  struct Corner {
    glm::vec2 position;
    glm::vec2 source;  // texture coordinates; for a box, the offset from its centre
    glm::vec4 color;
  };

  Patch(const Area& area, const Area& source, glm::vec4 topColor, glm::vec4 bottomColor);

  // Drops what lies behind the line through the point.
  void KeepSide(glm::vec2 point, glm::vec2 towards);
  void KeepInside(const Area& area);

  bool IsEmpty() const { return _count < 3; }
  int Count() const { return _count; }
  Area Bounds() const;

  Corner* begin() { return _corners.data(); }
  Corner* end() { return _corners.data() + _count; }
  const Corner* begin() const { return _corners.data(); }
  const Corner* end() const { return _corners.data() + _count; }

 private:
  // Each cut adds at most one corner to the first four: two for a fill, two for a shine, four for a mask.
  static constexpr int kMostCorners = 12;

  std::array<Corner, kMostCorners> _corners;
  int _count = 4;
};

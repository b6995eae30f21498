/*
 * Builds a four-cornered patch and cuts it by half planes, one line at a time. Corners stay in
 * order around the outline, which the triangle fan in DrawList::Add relies on.
 */
#include "platform/ui/draw/Patch.h"

#include <glm/geometric.hpp>

Patch::Patch(const Area& area, const Area& source, glm::vec4 topColor, glm::vec4 bottomColor) {
  _corners[0] = {area.min, source.min, bottomColor};
  _corners[1] = {{area.max.x, area.min.y}, {source.max.x, source.min.y}, bottomColor};
  _corners[2] = {area.max, source.max, topColor};
  _corners[3] = {{area.min.x, area.max.y}, {source.min.x, source.max.y}, topColor};
}

void Patch::KeepSide(glm::vec2 point, glm::vec2 towards) {
  // The kept corners overwrite the array from its start, so the cut reads from a copy.
  const Patch whole = *this;
  _count = 0;
  const auto keep = [this](const Corner& corner) {
    if (_count < kMostCorners) _corners[_count++] = corner;
  };
  for (int i = 0; i < whole._count; ++i) {
    const Corner& from = whole._corners[i];
    const Corner& to = whole._corners[(i + 1) % whole._count];
    const float fromDepth = glm::dot(from.position - point, towards);
    const float toDepth = glm::dot(to.position - point, towards);
    if (fromDepth >= 0) keep(from);
    // Holds only for corners strictly on opposite sides, so a corner on the line is not added
    // twice. Depths of 3 and -1 give a share of 0.75.
    if (fromDepth * toDepth < 0) {
      const float share = fromDepth / (fromDepth - toDepth);
      keep({glm::mix(from.position, to.position, share), glm::mix(from.source, to.source, share),
            glm::mix(from.color, to.color, share)});
    }
  }
}

void Patch::KeepInside(const Area& area) {
  if (IsEmpty() || area.Contains(Bounds())) return;
  KeepSide(area.min, {1, 0});
  KeepSide(area.min, {0, 1});
  KeepSide(area.max, {-1, 0});
  KeepSide(area.max, {0, -1});
}

Area Patch::Bounds() const {
  // An empty patch still yields its first corner here, so DrawList::Add and KeepInside check
  // IsEmpty first.
  Area bounds{_corners[0].position, _corners[0].position};
  for (const Corner& corner : *this) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

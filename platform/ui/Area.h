// An axis-aligned stretch of a plane with +Y up.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

struct Area {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Area Around(glm::vec2 center, glm::vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  // Large but finite, because infinite corners would make Center a NaN.
  static Area Everything() { return {glm::vec2{-1e9f}, glm::vec2{1e9f}}; }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) / 2.f; }
  // The point at the given fractions of the width and height, from the bottom left.
  glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
  // True also for an area without width or height, and for the inverted one that Intersection
  // gives for areas apart.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // The edges count as inside, so a point on a shared edge lies in both neighbours.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Area& other) const { return Contains(other.min) && Contains(other.max); }
  // Areas that merely share an edge do not overlap, since their intersection has no width or
  // height.
  bool Overlaps(const Area& other) const { return !Intersection(other).IsEmpty(); }

  // Check IsEmpty before using the size: 0..1 and 2..3 give 2..1, whose size is negative.
  Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // The smallest area around both, gap included. A default Area still counts as the point 0, 0 and
  // pulls the result there.
  Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Area Grown(glm::vec2 margin) const { return {min - margin, max + margin}; }
  Area Moved(glm::vec2 offset) const { return {min + offset, max + offset}; }
};

// A distance for each side of a rectangle.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static Margins All(float margin) { return {margin, margin, margin, margin}; }
  static Margins Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  bool operator==(const Margins&) const = default;

  glm::vec2 Total() const { return {left + right, top + bottom}; }
  Area Inside(const Area& area) const {
    // Bottom goes with `min` and top with `max`, as +Y is up. Margins wider than the area turn it
    // inside out, which IsEmpty reports.
    return {area.min + glm::vec2{left, bottom}, area.max - glm::vec2{right, top}};
  }
};

// Fractions of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr glm::vec2 kTopLeft{0, 1};
inline constexpr glm::vec2 kTop{0.5f, 1};
inline constexpr glm::vec2 kTopRight{1, 1};
inline constexpr glm::vec2 kLeft{0, 0.5f};
inline constexpr glm::vec2 kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0, 0};
inline constexpr glm::vec2 kBottom{0.5f, 0};
inline constexpr glm::vec2 kBottomRight{1, 0};
}  // namespace Anchor

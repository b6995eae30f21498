/*
 * Keeps a model as a plain list of faces with three or four corners, each face with its own
 * colours, glow and bone. The editing methods change the shape in place and return it, so calls
 * chain and their order counts: turning after a move swings the shape round the origin. They touch
 * just the faces present at that moment. ToMesh copies the list into vertices and indices and
 * leaves the shape as it was.
 */
#include "content/shapes/Shape.h"

#include <algorithm>
#include <span>

#include "content/shapes/Dice.h"

namespace {

// Both are cosines: 0.99 allows about 8 degrees off the direction, and 0.7 about 45 degrees off
// straight up.
constexpr float kSameDirection = 0.99f;
constexpr float kFacingUp = 0.7f;

// A triangle's fourth corner is padding that edits leave behind, so it must not be read.
std::span<Vec3> CornersOf(Shape::Face& face) {
  return {face.corners.data(), static_cast<std::size_t>(face.cornerCount)};
}

void TurnInsideOut(Shape& shape) {
  for (Shape::Face& face : shape.faces) {
    // Reversing the corners flips the normal. The colours are reversed with them, so that each
    // stays on its corner.
    std::ranges::reverse(CornersOf(face));
    std::reverse(face.colors.begin(), face.colors.begin() + face.cornerCount);
  }
}

}  // namespace

Vec3 Shape::Face::Normal() const {
  const Vec3 across = cornerCount == 3 ? glm::cross(corners[1] - corners[0], corners[2] - corners[0])
                                       : glm::cross(corners[2] - corners[0], corners[3] - corners[1]);
  const float length = glm::length(across);
  // A face without area gets an upward normal instead of a division by zero.
  return length > 0 ? across / length : Vec3{0, 1, 0};
}

Vec3 Shape::Face::Centre() const {
  Vec3 sum{0, 0, 0};
  for (int i = 0; i < cornerCount; ++i) sum += corners[i];
  return sum / static_cast<float>(cornerCount);
}

Shape& Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  faces.push_back({.corners = {a, b, c, c}, .cornerCount = 3, .colors = {color, color, color, color}});
  return *this;
}

Shape& Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  faces.push_back({.corners = {a, b, c, d}, .cornerCount = 4, .colors = {color, color, color, color}});
  return *this;
}

// Needs another shape as its argument, because a vector cannot insert a range of itself; Pair and
// TwoSided make a copy first.
Shape& Shape::operator+=(const Shape& other) {
  faces.insert(faces.end(), other.faces.begin(), other.faces.end());
  return *this;
}

Shape& Shape::Move(Vec3 offset) {
  for (Face& face : faces) {
    for (Vec3& corner : CornersOf(face)) corner += offset;
  }
  return *this;
}

Shape& Shape::Turn(float x, float y, float z) {
  const glm::mat3 rotation = glm::mat3_cast(FromEuler({x, y, z}));
  for (Face& face : faces) {
    for (Vec3& corner : CornersOf(face)) corner = rotation * corner;
  }
  return *this;
}

// Brings the shape's y axis onto the direction, whatever its length. For {1, 0, 0} both angles are
// 90: y tips to z, then turns to x.
Shape& Shape::Point(Vec3 direction) {
  // Tipping forward and then turning keeps the sides of a square bar upright.
  const float tip = std::atan2(std::hypot(direction.x, direction.z), direction.y);
  return Turn(Degrees(tip), Degrees(std::atan2(direction.x, direction.z)), 0);
}

Shape& Shape::Scale(Vec3 factors) {
  for (Face& face : faces) {
    for (Vec3& corner : CornersOf(face)) corner *= factors;
  }
  // An odd number of negative factors mirrors the shape and would leave its faces inside out. Two
  // negatives are only a half turn.
  if (factors.x * factors.y * factors.z < 0) TurnInsideOut(*this);
  return *this;
}

Shape& Shape::Pair() { return *this += Shape(*this).Mirror(); }

Shape& Shape::Repeat(int count, Vec3 step) {
  Shape copy = *this;
  // The copy keeps moving, so a count of 3 gives faces at 0, 1 and 2 steps; the original is
  // counted.
  for (int i = 1; i < count; ++i) *this += copy.Move(step);
  return *this;
}

Shape& Shape::Ring(int count) {
  Shape copy = *this;
  for (int i = 1; i < count; ++i) *this += copy.Yaw(360.0f / static_cast<float>(count));
  return *this;
}

Shape& Shape::TwoSided() {
  Shape backs = *this;
  TurnInsideOut(backs);
  return *this += backs;
}

Shape& Shape::Without(Vec3 direction) {
  std::erase_if(faces, [&](const Face& face) { return glm::dot(face.Normal(), direction) > kSameDirection; });
  return *this;
}

Shape& Shape::Paint(Color color) {
  for (Face& face : faces) face.colors.fill(color);
  return *this;
}

Shape& Shape::PaintTop(Color color) {
  for (Face& face : faces) {
    if (face.Normal().y > kFacingUp) face.colors.fill(color);
  }
  return *this;
}

Shape& Shape::Mottle(float amount, std::uint32_t seed) {
  Dice dice(seed);
  for (Face& face : faces) {
    // One draw for each face, in list order: the same faces and seed give the same tones.
    const float factor = 1 + dice.Spread(amount);
    for (Color& color : face.colors) color = color.Shaded(factor);
  }
  return *this;
}

Shape& Shape::Smudge(float low, float high, float factor) {
  for (Face& face : faces) {
    for (int i = 0; i < face.cornerCount; ++i) {
      // The factor applies in full at the low height and fades out towards the high one: with 0.6,
      // a corner halfway gets 0.8.
      face.colors[i] = face.colors[i].Shaded(Lerp(factor, 1.0f, InverseLerp(low, high, face.corners[i].y)));
    }
  }
  return *this;
}

Shape& Shape::Glow(float glow) {
  for (Face& face : faces) face.glow = glow;
  return *this;
}

Shape& Shape::Bone(int bone) {
  for (Face& face : faces) face.bone = bone;
  return *this;
}

int Shape::TriangleCount() const {
  int count = 0;
  for (const Face& face : faces) count += face.cornerCount - 2;
  return count;
}

MeshPtr Shape::ToMesh() const {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(faces.size() * 4);
  indices.reserve(faces.size() * 6);
  for (const Face& face : faces) {
    // Faces share no vertices, so each keeps its own normal and its edges stay hard.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vertex vertex{.normal = face.Normal(), .bone = face.bone, .glow = face.glow};
    for (int i = 0; i < face.cornerCount; ++i) {
      vertex.position = face.corners[i];
      vertex.color = face.colors[i];
      vertices.push_back(vertex);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2});
    if (face.cornerCount == 4) indices.insert(indices.end(), {first, first + 2, first + 3});
  }
  return MakeMesh(std::move(vertices), std::move(indices));
}

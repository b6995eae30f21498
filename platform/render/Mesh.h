#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

struct Vertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Color color{1, 1, 1, 1};  // as it should look on screen in plain sunlight
  Vec2 uv{0, 0};
  int bone = 0;    // in a skinned mesh, the one bone this vertex follows
  float glow = 0;  // 1 shows the colour unshaded: lit windows, lamps, embers
};

// Triangles ready to draw. A mesh never changes once made, so any number of renderers share it.
//
// A triangle's front is the side from which its corners a, b, c run clockwise, which is the side that
// cross(b - a, c - a) points to. Backs are not drawn. Colours and normals blend between corners, so a
// flat-shaded face has corners of its own, all with the face's normal.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three to a triangle
  Bounds bounds;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Seals the triangles into a shared mesh and measures its bounds.
MeshPtr MakeMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

/*
 * Checks that the indices make whole triangles of existing vertices, so that code stepping through
 * them by threes need not, and measures the bounds before the vertices are moved away.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

MeshPtr MakeMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  const auto isStray = [&](std::uint32_t index) { return index >= vertices.size(); };
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
    throw std::invalid_argument("a mesh's indices do not make whole triangles of its vertices");
  }
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return std::make_shared<const Mesh>(Mesh{std::move(vertices), std::move(indices), bounds});
}

#include "platform/render/MergedScenery.h"

#include <map>
#include <typeinfo>

#include "platform/math/Numbers.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"

namespace {

// Patches are small near the root, where most of them are out of view at any time, and grow with distance.
constexpr float kPatchSize = 9;
constexpr float kEvenPatchesWithin = 4;

int PatchIndex(float metres) {
  const float patches = std::abs(metres) / kPatchSize;
  const float index = patches < kEvenPatchesWithin
                          ? patches
                          : kEvenPatchesWithin + 1.5f * std::log2(patches / kEvenPatchesWithin);
  return FloorToInt(std::copysign(index, metres));
}

bool IsPlain(const MeshRenderer& renderer) {
  const Material& look = renderer.material;
  return typeid(renderer) == typeid(MeshRenderer) && renderer.Enabled() && renderer.mesh &&
         !look.IsSeeThrough() && !look.texture && !look.twoSided && look.wash.a == 0 && look.haze == 1 &&
         !renderer.Object().Find<Outline>();
}

// Sorts triangles into patches by where their centres lie.
class Patchwork {
 public:
  struct Key {
    int x, z;
    bool castsShadow;
    auto operator<=>(const Key&) const = default;
  };
  struct Piece {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
  };

  void Add(const MeshRenderer& renderer, const Mat4& toRoot) {
    const std::vector<Vertex> vertices = Placed(renderer, toRoot);
    const std::vector<std::uint32_t>& indices = renderer.mesh->indices;
    const bool mirrored = glm::determinant(glm::mat3{toRoot}) < 0;
    // Where each vertex was last copied to, so that neighbouring triangles go on sharing it.
    std::vector<std::pair<const Piece*, std::uint32_t>> copies(vertices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
      const std::uint32_t corners[] = {indices[i], indices[i + 1 + mirrored], indices[i + 2 - mirrored]};
      Vec3 centre{0};
      for (const std::uint32_t corner : corners) centre += vertices[corner].position / 3.f;
      Piece& piece = pieces[{PatchIndex(centre.x), PatchIndex(centre.z), renderer.castsShadow}];
      for (const std::uint32_t corner : corners) {
        if (copies[corner].first != &piece) {
          copies[corner] = {&piece, piece.vertices.size()};
          piece.vertices.push_back(vertices[corner]);
        }
        piece.indices.push_back(copies[corner].second);
      }
    }
  }

  std::map<Key, Piece> pieces;

 private:
  static std::vector<Vertex> Placed(const MeshRenderer& renderer, const Mat4& toRoot) {
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3{toRoot}));
    std::vector<Vertex> vertices = renderer.mesh->vertices;
    for (Vertex& vertex : vertices) {
      vertex.position = toRoot * Vec4{vertex.position, 1};
      vertex.normal = turnNormal * vertex.normal;
      vertex.normal = Normalized(vertex.normal);
      vertex.color = vertex.color * renderer.material.color;
      vertex.glow = std::max(vertex.glow, renderer.material.glow);
    }
    return vertices;
  }
};

}  // namespace

void MergedScenery::Prepare(const Lighting& lighting) {
  if (std::exchange(_isMerged, true)) return;
  const Mat4 worldToRoot = glm::inverse(Object().WorldMatrix());
  Patchwork patchwork;
  for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
    if (renderer->_merged || !IsPlain(*renderer)) continue;
    patchwork.Add(*renderer, worldToRoot * renderer->Object().WorldMatrix());
    renderer->_merged = true;
  }

  std::vector<MeshPtr> meshes;
  for (auto& [key, piece] : patchwork.pieces) {
    meshes.push_back(MakeMesh(std::move(piece.vertices), std::move(piece.indices)));
    _patches.push_back({meshes.back(), key.castsShadow});
    _bounds.Include(meshes.back()->bounds);
  }
  if (paintsShade)
    _shade = GroundShade::Bake(meshes, glm::conjugate(Object().Rotation()) * lighting.sun.toSun);
}

Bounds MergedScenery::WorldBounds() { return _bounds.Transformed(Object().WorldMatrix()); }

void MergedScenery::Draw(PaintList& list, const Pass& pass, const Bounds&) {
  const Mat4& placement = Object().WorldMatrix();
  for (const Patch& patch : _patches) {
    const Bounds bounds = patch.mesh->bounds.Transformed(placement);
    if ((pass.isShadowPass && !patch.castsShadow) || !pass.view.Sees(bounds)) continue;
    list.meshes.push_back({.mesh = patch.mesh,
                           .material = &material,
                           .placement = placement,
                           .bounds = bounds,
                           .groundShade = _shade ? &*_shade : nullptr});
  }
}

/*
 * Bakes the plain mesh renderers beneath its object into patches in the root's own space. Prepare
 * does this once: a Patchwork gathers the transformed triangles, Cut divides them, and the patches
 * then feed the bounds and the ground shade. WorldBounds and Draw only place the patches by the
 * root's current matrix, so there is nothing to draw until Prepare has run.
 */
#include "platform/render/MergedScenery.h"

#include <array>
#include <cstddef>
#include <typeinfo>

#include "platform/render/GroundShade.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"

namespace {

// Smaller patches are culled more closely, but each costs a draw call.
constexpr size_t kMostTrianglesInPatch = 560;

// A patch is drawn with the one material of the MergedScenery, and only colour and glow are baked
// into its vertices, so a renderer that needs any other setting must stay out. The exact type is
// compared because a subclass may draw differently.
bool IsPlain(const MeshRenderer& renderer) {
  const Material& look = renderer.material;
  return typeid(renderer) == typeid(MeshRenderer) && renderer.Enabled() && renderer.mesh &&
         !look.IsSeeThrough() && !look.texture && !look.twoSided && look.wash.a == 0 && look.haze == 1 &&
         !renderer.Object().Find<Outline>();
}

// Gathers triangles, and then cuts them up into patches that lie close together.
class Patchwork {
 public:
  void Add(const MeshRenderer& renderer, const Mat4& toRoot) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3{toRoot}));
    for (Vertex vertex : renderer.mesh->vertices) {
      vertex.position = toRoot * Vec4{vertex.position, 1};
      vertex.normal = Normalized(turnNormal * vertex.normal);
      vertex.color = vertex.color * renderer.material.color;
      vertex.glow = std::max(vertex.glow, renderer.material.glow);
      _vertices.push_back(vertex);
    }
    const std::vector<std::uint32_t>& indices = renderer.mesh->indices;
    const bool mirrored = glm::determinant(glm::mat3{toRoot}) < 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      // When mirrored is true it counts as 1 and swaps the second and third corners, so that the
      // face keeps its front.
      Triangle triangle{
          {first + indices[i], first + indices[i + 1 + mirrored], first + indices[i + 2 - mirrored]}};
      for (const std::uint32_t corner : triangle.corners) triangle.centre += _vertices[corner].position / 3.f;
      _triangles.push_back(triangle);
    }
  }

  std::vector<MeshPtr> Cut() {
    std::vector<MeshPtr> patches;
    if (!_triangles.empty()) Halve(_triangles, patches);
    return patches;
  }

 private:
  struct Triangle {
    std::array<std::uint32_t, 3> corners;
    Vec3 centre{0};
  };

  void Halve(std::span<Triangle> triangles, std::vector<MeshPtr>& patches) const {
    if (triangles.size() <= kMostTrianglesInPatch) return patches.push_back(MeshOf(triangles));
    Bounds spread;
    for (const Triangle& triangle : triangles) spread.Include(triangle.centre);
    const int axis = spread.Size().x > spread.Size().z ? 0 : 2;
    // Splitting by count rather than by position ends even when all the centres coincide: 1200
    // triangles become 600 and 600, then four patches of 300. Height plays no part in the choice
    // of axis.
    const size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const Triangle& each) { return each.centre[axis]; });
    Halve(triangles.first(half), patches);
    Halve(triangles.subspan(half), patches);
  }

  MeshPtr MeshOf(std::span<Triangle> triangles) const {
    // Back in the order they were modelled in, neighbours share their corners again.
    std::ranges::sort(triangles, {}, [](const Triangle& each) { return each.corners[0]; });
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> sources, indices;
    for (const Triangle& triangle : triangles) {
      for (const std::uint32_t corner : triangle.corners) {
        // Only the last four vertices are searched, which is enough for a quad: corners 0 1 2, 0 2
        // 3 give four vertices and six indices. A corner last used further back is simply copied
        // again.
        const auto recent = sources.end() - std::min(std::ssize(sources), std::ptrdiff_t{4});
        const auto shared = std::find(recent, sources.end(), corner);
        // For a corner that was not found, this is the slot it is about to be pushed into, so it
        // must be taken before the push.
        indices.push_back(shared - sources.begin());
        if (shared != sources.end()) continue;
        sources.push_back(corner);
        vertices.push_back(_vertices[corner]);
      }
    }
    return MakeMesh(std::move(vertices), std::move(indices));
  }

  std::vector<Vertex> _vertices;
  std::vector<Triangle> _triangles;
};

}  // namespace

void MergedScenery::Prepare(const Lighting& lighting) {
  if (std::exchange(_isMerged, true)) return;
  const Mat4 worldToRoot = glm::inverse(Object().WorldMatrix());
  const std::vector<MeshRenderer*> renderers = Object().FindAllInChildren<MeshRenderer>();
  std::vector<MeshPtr> meshes;
  // Casters and the rest are gathered apart, because castsShadow holds for a whole patch.
  for (const bool casting : {true, false}) {
    Patchwork patchwork;
    for (MeshRenderer* renderer : renderers) {
      if (renderer->castsShadow != casting || renderer->_merged || !IsPlain(*renderer)) continue;
      patchwork.Add(*renderer, worldToRoot * renderer->Object().WorldMatrix());
      renderer->_merged = true;
    }
    for (const MeshPtr& mesh : patchwork.Cut()) {
      _patches.push_back({mesh, casting});
      _bounds.Include(mesh->bounds);
      meshes.push_back(mesh);
    }
  }
  // Only the merged meshes shape the shade. They lie in the root's space, so the sun's direction
  // is turned into it too.
  if (paintsShade)
    _shade = std::make_shared<GroundShade>(meshes, glm::conjugate(Object().Rotation()) * lighting.sun.toSun);
}

Bounds MergedScenery::WorldBounds() { return _bounds.Transformed(Object().WorldMatrix()); }

void MergedScenery::Draw(PaintList& list, const Pass& pass, const Bounds&) {
  const Mat4& placement = Object().WorldMatrix();
  for (const Patch& patch : _patches) {
    const Bounds bounds = patch.mesh->bounds.Transformed(placement);
    if ((pass.isShadowPass && !patch.castsShadow) || !pass.view.Sees(bounds)) continue;
    // The list gets a pointer to this component's own material, so the component must outlive the
    // list's use of it.
    list.meshes.push_back({.mesh = patch.mesh,
                           .material = &material,
                           .placement = placement,
                           .bounds = bounds,
                           .groundShade = _shade});
  }
}

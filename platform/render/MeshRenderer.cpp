/*
 * Puts meshes on a pass's paint list with their placement, material and outline, and for skinned
 * ones the bone matrices too. A skinned mesh needs Bind first, then WorldBounds before Draw in a
 * pass: WorldBounds works out the pose, and Draw copies it out as it stands.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/math/Numbers.h"
#include "platform/render/Display.h"
#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, Material look) : mesh(std::move(mesh)) {
  material = std::move(look);
}

Bounds MeshRenderer::WorldBounds() {
  return mesh && !_merged ? mesh->bounds.Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Draw(PaintList& list, const Pass&, const Bounds& bounds) { AddMesh(list, bounds); }

MeshDraw& MeshRenderer::AddMesh(PaintList& list, const Bounds& bounds) {
  // The list keeps a pointer to this renderer's material, so the renderer must outlive the list's
  // use. The returned reference holds until the next mesh is added.
  MeshDraw& draw = list.meshes.emplace_back(MeshDraw{mesh, &material, Object().WorldMatrix(), bounds});
  if (const auto* outline = Object().Find<Outline>(); outline && outline->Enabled()) {
    draw.outlineColor = outline->color;
    draw.outlineWidth = outline->width / Display::kCanvasHeight;
  }
  return draw;
}

void SkinnedRenderer::Bind(std::vector<Ref<SceneObject>> bones) {
  std::vector<Mat4> meshToBone;
  for (const Ref<SceneObject>& bone : bones) {
    // Read from the right: mesh to world, then world into the bone. While nothing has moved, the
    // pose comes out as this object's own matrix.
    meshToBone.push_back(glm::inverse(bone->WorldMatrix()) * Object().WorldMatrix());
  }
  Bind(std::move(bones), std::move(meshToBone));
}

void SkinnedRenderer::Bind(std::vector<Ref<SceneObject>> bones, std::vector<Mat4> meshToBone) {
  if (CountOf(bones) > kMaxBones || bones.size() != meshToBone.size()) {
    throw std::invalid_argument(Describe() + " cannot be bound to these bones");
  }
  _bones = std::move(bones);
  _meshToBone = std::move(meshToBone);
  // Bone numbers now count into another list, so the boxes must be measured again.
  _measuredMesh = nullptr;
}

// The bounds follow the pose, so a ragdoll thrown far from its root is still drawn.
Bounds SkinnedRenderer::WorldBounds() {
  if (!mesh || _bones.empty()) return MeshRenderer::WorldBounds();
  if (mesh != _measuredMesh) MeasureBones();
  Bounds bounds;
  _pose.resize(_bones.size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    // What hung on a destroyed bone shrinks to nothing.
    _pose[i] = _bones[i] ? _bones[i]->WorldMatrix() * _meshToBone[i] : Mat4{0};
    if (_bones[i]) bounds.Include(_boneBounds[i].Transformed(_pose[i]));
  }
  return bounds;
}

void SkinnedRenderer::Draw(PaintList& list, const Pass&, const Bounds& bounds) {
  MeshDraw& draw = AddMesh(list, bounds);
  // Taken before the insert, while the count is still the index of this mesh's first matrix.
  draw.firstBone = CountOf(list.bones);
  draw.boneCount = CountOf(_pose);
  list.bones.insert(list.bones.end(), _pose.begin(), _pose.end());
}

void SkinnedRenderer::MeasureBones() {
  _boneBounds.assign(_bones.size(), {});
  for (const Vertex& vertex : mesh->vertices) _boneBounds.at(vertex.bone).Include(vertex.position);
  _measuredMesh = mesh;
}

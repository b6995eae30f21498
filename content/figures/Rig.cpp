/*
 * Makes a tree of bone objects from joints whose rest positions all share the figure's space, then
 * binds a mesh to those bones.
 */
#include "content/figures/Rig.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

std::vector<Ref<SceneObject>> AddBones(SceneObject& root, std::span<const RestJoint> joints) {
  std::vector<Ref<SceneObject>> bones;
  for (const RestJoint& joint : joints) {
    const bool top = joint.parent < 0;
    // Looks up a bone made earlier in this loop, so a parent must precede its children.
    SceneObject& parent = top ? root : *bones[joint.parent];
    // Spine at 1.00 under Hips at 0.90 gets the local height 0.10.
    bones.emplace_back(parent.AddChild(std::string(joint.name),
                                       joint.position - (top ? Vec3{0} : joints[joint.parent].position)));
  }
  return bones;
}

SkinnedRenderer& AddSkin(SceneObject& root, std::string name, MeshPtr mesh,
                         std::span<const Ref<SceneObject>> bones, std::span<const RestJoint> joints) {
  std::vector<Mat4> meshToBone;
  // No joint is turned at rest, so undoing the position alone inverts its rest transform.
  for (const RestJoint& joint : joints)
    meshToBone.push_back(ComposeMatrix(-joint.position, kNoRotation, Vec3{1}));
  auto& renderer = root.AddChild(std::move(name)).Add<SkinnedRenderer>(std::move(mesh));
  renderer.Bind({bones.begin(), bones.end()}, std::move(meshToBone));
  return renderer;
}

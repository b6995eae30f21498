// Turns a list of joints into scene objects and hangs meshes on them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/figures/Skeleton.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Ref.h"

class SceneObject;
class SkinnedRenderer;

// One object for each joint, in the same order and at rest.
std::vector<Ref<SceneObject>> AddBones(SceneObject& root, std::span<const RestJoint> joints);

// A child of `root` that draws a mesh modelled around the joints at rest, however the bones stand now.
SkinnedRenderer& AddSkin(SceneObject& root, std::string name, MeshPtr mesh,
                         std::span<const Ref<SceneObject>> bones, std::span<const RestJoint> joints);

// Gives a human skeleton eleven hit colliders, each on a kinematic body, jointed together. They ride on the
// animation until the bodies are set free (and the animator is switched off); then the figure crumples.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Collider;
class SceneObject;

// The skeleton stands at rest: upright, facing +Z, arms hanging, no bone turned against the figure.
struct RagdollBones {
  struct Limb {
    Ref<SceneObject> upper, lower, end;
  };

  Ref<SceneObject> hips, chest, head;
  std::array<Limb, 2> arms;  // left, right
  std::array<Limb, 2> legs;
};

// How stout he is, in the figure's own units.
struct RagdollBuild {
  float chestWidth = 0.44f;
  float hipWidth = 0.38f;
  float depth = 0.28f;
  float headRadius = 0.17f;
  float armRadius = 0.075f;
  float legRadius = 0.1f;
};

struct Ragdoll {
  std::vector<Ref<Collider>> colliders;  // hips, chest, head, then the limbs; each on its bone's object
  Ref<Collider> head;
};

// Each part weighs 1 to 2 kg, like a prop, so one blast throws both alike: a power of 500 gives about 7 m/s.
Ragdoll BuildRagdoll(SceneObject& figure, const RagdollBones& bones, const RagdollBuild& build = {});

#pragma once

#include <array>

#include "content/figures/Hats.h"
#include "content/figures/Looks.h"
#include "content/figures/Skeleton.h"
#include "platform/scene/Ref.h"

class AimSolver;
class Animator;
class ArmSolver;
class LookAtSolver;
class SceneObject;
class SkinnedRenderer;
struct RagdollBones;

// The objects of one jointed human. A gun (grip at its origin, barrel along +Z) or a hat sits right in its
// socket with no offset and no turn.
struct Figure {
  Ref<SceneObject> root;
  Ref<Animator> animator;  // on the root, without a graph
  std::array<Ref<SceneObject>, kBoneCount> bones;
  Ref<SceneObject> hatSocket;
  Ref<SceneObject> leftHandSocket;
  Ref<SceneObject> rightHandSocket;
  Ref<SceneObject> holsterSocket;  // on the right hip, barrel down

  SceneObject& operator[](Bone bone) const { return *bones[static_cast<int>(bone)]; }
};

// A dressed figure in his own hat. Everything made here and below takes the layer of `root`.
Figure BuildFigure(SceneObject& root, Look look);

// The bare skeleton, for a figure whose bodies and hats are swapped.
Figure BuildSkeleton(SceneObject& root);
// Each of these adds one child object; switch between several by activating one.
SkinnedRenderer& AddBody(const Figure& figure, Look look);
SceneObject& AddHat(const Figure& figure, Hat hat);
// A cartridge belt with a holster, which goes over any body but a boss's or one in a long coat.
SkinnedRenderer& AddGunBelt(const Figure& figure);

// For BuildRagdoll, which must be called before the figure is first animated.
RagdollBones RagdollBonesOf(const Figure& figure);

Hat UsualHat(Look look);

struct FigureSolvers {
  Ref<AimSolver> aim;        // bends the back until the right hand's gun points at the target; weight 0
  Ref<LookAtSolver> lookAt;  // turns the head; weight 0
  Ref<ArmSolver> arm;        // keeps the left hand under a rifle's barrel; disabled
};

// Adds the three solvers to the figure's root, set up but for the aim and look targets.
FigureSolvers AddSolvers(const Figure& figure);

/*
 * Maps a figure's bones onto the platform's ragdoll builder: trunk and head singly, each arm and
 * leg as an upper, lower and end triple, left before right in both pairs.
 */
#include "content/figures/FigureRagdoll.h"

#include "content/figures/Figure.h"
#include "platform/scene/SceneObject.h"

Ragdoll AddRagdoll(const Figure& figure) {
  using enum Bone;
  const auto limb = [&](Bone upper, Bone lower, Bone end) {
    return RagdollBones::Limb{figure[upper], figure[lower], figure[end]};
  };
  return BuildRagdoll(
      *figure.root,
      {.hips = figure[Hips],
       .chest = figure[Chest],
       .head = figure[Head],
       .arms = {limb(LeftUpperArm, LeftForearm, LeftHand), limb(RightUpperArm, RightForearm, RightHand)},
       .legs = {limb(LeftThigh, LeftShin, LeftFoot), limb(RightThigh, RightShin, RightFoot)}});
}

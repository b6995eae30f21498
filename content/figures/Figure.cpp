/*
 * Assembles a jointed human under a root object. BuildSkeleton comes first: it makes the bones,
 * sockets, shadow and animator, and returns the Figure that the functions for bodies, hats, belts,
 * ragdolls and solvers work on. Bodies and gun belts are skins over the same bones, so several can
 * hang on one skeleton, while hats and guns sit in sockets that are children of bones.
 */
#include "content/figures/Figure.h"

#include <algorithm>

#include "content/figures/BodyShapes.h"
#include "content/figures/Pose.h"
#include "content/figures/Rig.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

SceneObject& AddSocket(SceneObject& bone, std::string_view name, Vec3 position, Vec3 turn) {
  SceneObject& socket = bone.AddChild(std::string(name), position);
  socket.SetLocalEuler(turn);
  return socket;
}

// Where the left wrist is while its fist is on a rifle's foregrip.
SceneObject& AddSupportPoint(SceneObject& gunSocket) {
  // The fist's turn in the gun's space with the hand socket's own turn taken out, which leaves the
  // turn of the hand bone.
  const Quat hand = FromEuler(kForegripTurn) * glm::conjugate(FromEuler(kHandSocketTurn));
  // Steps back from the foregrip to the wrist, then goes from the gun's space into that of the
  // right hand. The point is therefore a child of the hand, not of the socket.
  return gunSocket.Parent()->AddChild(
      "SupportPoint",
      kHandSocketOffset + FromEuler(kHandSocketTurn) * (kForegrip - hand * kHandSocketOffset));
}

}  // namespace

Figure BuildFigure(SceneObject& root, Look look) {
  const Figure figure = BuildSkeleton(root);
  AddBody(figure, look);
  AddHat(figure, UsualHat(look));
  return figure;
}

Figure BuildSkeleton(SceneObject& root) {
  Figure figure{root};
  // Figure looks bones up by the value of Bone, so HumanJoints must list them in that order.
  std::ranges::copy(AddBones(root, HumanJoints()), figure.bones.begin());
  // The hat is pushed back a little, so that its brim leaves the eyes in sight.
  figure.hatSocket =
      AddSocket(figure[Bone::Head], "HatSocket", {0, kHatBandHeight * kHeadScale, 0}, {-8, 0, 0});
  figure.leftHandSocket =
      AddSocket(figure[Bone::LeftHand], kLeftHandSocket, kHandSocketOffset, kHandSocketTurn);
  figure.rightHandSocket =
      AddSocket(figure[Bone::RightHand], kRightHandSocket, kHandSocketOffset, kHandSocketTurn);
  figure.holsterSocket =
      AddSocket(figure[Bone::RightThigh], "HolsterSocket", {0.117f, 0.04f, -0.035f}, {90, 0, 0});
  // Follows the hips instead of the root, because a fall carries the body away from where the root
  // stands.
  root.Add<BlobShadow>().follow = figure[Bone::Hips];
  figure.animator = root.Add<Animator>();
  return figure;
}

SkinnedRenderer& AddBody(const Figure& figure, Look look) {
  return AddSkin(*figure.root, "Body", BodyMesh(look), figure.bones, HumanJoints());
}

SceneObject& AddHat(const Figure& figure, Hat hat) {
  SceneObject& object = figure.hatSocket->AddChild("Hat");
  object.Add<MeshRenderer>(HatMesh(hat));
  return object;
}

SkinnedRenderer& AddGunBelt(const Figure& figure) {
  return AddSkin(*figure.root, "GunBelt", GunBeltMesh(), figure.bones, HumanJoints());
}

RagdollBones RagdollBonesOf(const Figure& figure) {
  using enum Bone;
  return {figure[Hips],
          figure[Chest],
          figure[Head],
          {{{figure[LeftUpperArm], figure[LeftForearm], figure[LeftHand]},
            {figure[RightUpperArm], figure[RightForearm], figure[RightHand]}}},
          {{{figure[LeftThigh], figure[LeftShin], figure[LeftFoot]},
            {figure[RightThigh], figure[RightShin], figure[RightFoot]}}}};
}

Hat UsualHat(Look look) { return OutfitOf(look).hat; }

// The aim and look solvers start without weight and the arm solver disabled; the caller brings in
// those it needs.
FigureSolvers AddSolvers(const Figure& figure) {
  auto& aim = figure.root->Add<AimSolver>();
  aim.bones = {figure[Bone::Spine], figure[Bone::Chest]};
  aim.pointer = figure.rightHandSocket;
  aim.weight = 0;

  auto& lookAt = figure.root->Add<LookAtSolver>();
  lookAt.head = figure[Bone::Head];
  lookAt.weight = 0;

  auto& arm = figure.root->Add<ArmSolver>();
  arm.upperArm = figure[Bone::LeftUpperArm];
  arm.forearm = figure[Bone::LeftForearm];
  arm.hand = figure[Bone::LeftHand];
  arm.target = AddSupportPoint(*figure.rightHandSocket);
  arm.SetEnabled(false);

  // The solvers share the figure's animator, so they must be added to a skeleton that already has
  // one.
  aim.animator = lookAt.animator = arm.animator = figure.animator;
  return {aim, lookAt, arm};
}

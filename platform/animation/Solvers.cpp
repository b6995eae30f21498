/*
 * Solve decides whether a pose is due for bending and hands the target's position and a clamped
 * weight to the subclass's Bend. The aim and look solvers turn bones by a limited share of the
 * angle to the goal, while the arm solver places the elbow with MiddleJoint and turns both bones
 * to fit. All turns are made in world space, parents before children.
 */
#include "platform/animation/Solvers.h"

#include <algorithm>

#include "platform/animation/AnimationService.h"
#include "platform/animation/ClipDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace {

// A limb never locks quite straight, where its bend would lose its side.
constexpr float kFullStretch = 0.999f;

void TurnInWorld(SceneObject& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

// The share `strength` of the turn from one direction to the other, cut off at `maxDegrees`.
Quat PartialTurn(Vec3 from, Vec3 to, float maxDegrees, float strength) {
  // For directions 100 degrees apart, a limit of 60 and a strength of 0.5 give a turn of 30
  // degrees.
  return AngleAxis(std::min(AngleBetween(from, to), maxDegrees) * strength, glm::cross(from, to));
}

}  // namespace

void PoseSolver::OnWake() { Service<AnimationService>().Enrol(*this); }

void PoseSolver::Solve() {
  if (!target || weight <= 0) return;
  if (animator) {
    // An unchanged count means that this pose is already bent, and a second pass would add to the
    // bend.
    if (!animator->Enabled() || animator->PoseCount() == _solvedPose) return;
    _solvedPose = animator->PoseCount();
  }
  Bend(target->Position(), Clamp01(weight));
}

void AimSolver::Bend(Vec3 goal, float strength) {
  // Taken before any bone turns, so that maxDegrees is measured from the animated direction.
  const Vec3 animated = pointer->Forward();
  auto bonesLeft = static_cast<float>(bones.size());
  // Turning a bone also moves the pointer, so each one takes its bearing anew.
  for (const Ref<SceneObject>& bone : bones) {
    const Vec3 wanted = PartialTurn(animated, goal - pointer->Position(), maxDegrees, strength) * animated;
    // Three bones take 1/3, 1/2 and then all of what is left, which makes equal shares and lets
    // the last one close the gap.
    TurnInWorld(*bone, PartialTurn(pointer->Forward(), wanted, 180, 1 / bonesLeft--));
  }
}

void LookAtSolver::Bend(Vec3 goal, float strength) {
  TurnInWorld(*head, PartialTurn(head->Forward(), goal - head->Position(), maxDegrees, strength));
}

void ArmSolver::Bend(Vec3 goal, float strength) {
  const Vec3 shoulder = upperArm->Position();
  const Vec3 elbow = forearm->Position();
  const Vec3 wrist = hand->Position();
  // Turning the arm carries the hand along, so its world rotation is kept here and put back at the
  // end.
  const Quat handRotation = hand->Rotation();
  goal = Lerp(wrist, goal, strength);

  const Vec3 bentElbow = MiddleJoint(shoulder, goal, glm::distance(shoulder, elbow),
                                     glm::distance(elbow, wrist), elbow - (shoulder + wrist) / 2.0f);
  TurnInWorld(*upperArm, FromToRotation(elbow - shoulder, bentElbow - shoulder));
  // The hand's position is read again because turning the upper arm has moved it.
  TurnInWorld(*forearm, FromToRotation(hand->Position() - bentElbow, goal - bentElbow));
  hand->SetRotation(handRotation);
}

Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection) {
  const Vec3 along = goal == root ? -kUp : Normalized(goal - root);
  Vec3 aside = Normalized(bendDirection - along * glm::dot(bendDirection, along));
  // A bend direction along the limb leaves no sideways part, so a perpendicular is made up.
  if (aside == Vec3{0}) aside = LookRotation(along) * -kUp;

  const float longest = (upperLength + lowerLength) * kFullStretch;
  // The small margin keeps `reach` above zero for two equal lengths; it is zero only when both
  // lengths are.
  const float shortest = std::abs(upperLength - lowerLength) + longest * (1 - kFullStretch);
  const float reach = std::max(std::min(glm::distance(root, goal), longest), shortest);
  if (reach <= 0) return root;
  // The law of cosines: lengths 3 and 4 with a reach of 5 put the joint 1.8 along and 2.4 aside.
  const float ahead = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
  return root + along * ahead + aside * std::sqrt(std::max(0.0f, upperLength * upperLength - ahead * ahead));
}

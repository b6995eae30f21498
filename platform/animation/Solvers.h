// Inverse kinematics: components that bend an animated pose towards a target.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class ClipDriver;

// An enabled solver runs by itself after OnLateFrame: first all aims, then the arms, then the looks.
class PoseSolver : public Component {
 public:
  Ref<SceneObject> target;  // without one the solver does nothing
  float weight = 1;         // 0 leaves the animated pose
  // The source of the pose, if any. The solver then bends each pose only once, and keeps off the bones
  // while that source is disabled, as it is for a ragdoll.
  Ref<ClipDriver> animator;

  // Runs the solver now, enabled or not.
  void Solve();

 protected:
  enum class Turn { Aim, Arm, Look };

  explicit PoseSolver(Turn turn) : _turn(turn) {}
  void OnWake() override;
  virtual void Bend(Vec3 goal, float strength) = 0;

 private:
  friend class AnimationService;

  Turn _turn;
  int _solvedPose = -1;
};

// Turns a chain of bones until the +Z of something they carry points at the target.
class AimSolver : public PoseSolver {
 public:
  AimSolver() : PoseSolver(Turn::Aim) {}

  std::vector<Ref<SceneObject>> bones;  // from the root outwards; they share the turn evenly
  Ref<SceneObject> pointer;
  float maxDegrees = 100;

 protected:
  void Bend(Vec3 goal, float strength) override;
};

// Turns a head's +Z towards the target.
class LookAtSolver : public PoseSolver {
 public:
  LookAtSolver() : PoseSolver(Turn::Look) {}

  Ref<SceneObject> head;
  float maxDegrees = 60;

 protected:
  void Bend(Vec3 goal, float strength) override;
};

// Bends an arm until its hand is on the target, or as near as it reaches. The elbow stays on its side.
class ArmSolver : public PoseSolver {
 public:
  ArmSolver() : PoseSolver(Turn::Arm) {}

  Ref<SceneObject> upperArm;
  Ref<SceneObject> forearm;
  Ref<SceneObject> hand;

 protected:
  void Bend(Vec3 goal, float strength) override;
};

// Where the middle joint of a two-part limb lies when the limb reaches from `root` for `goal`, bending
// towards `bendDirection`.
Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection);

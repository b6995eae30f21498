#pragma once

#include <array>
#include <vector>

#include "platform/animation/Solvers.h"
#include "platform/scene/Ref.h"

class ClipDriver;
class PositionConstraint;

// Gives the animation components their turns in a frame. Each enrols when it wakes, and those of one kind
// run in that order.
class AnimationService : public Referent {
 public:
  AnimationService();

  void Enrol(ClipDriver& driver);
  void Enrol(PoseSolver& solver);
  void Enrol(PositionConstraint& constraint);

 private:
  void Animate();
  void Solve();

  std::vector<Ref<ClipDriver>> _drivers;
  std::array<std::vector<Ref<PoseSolver>>, 3> _solvers;  // by their turn
  std::vector<Ref<PositionConstraint>> _constraints;
};

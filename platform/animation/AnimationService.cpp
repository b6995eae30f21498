/*
 * Steps the enrolled components in two phases of the frame: clip drivers in one, pose solvers and
 * then constraints in the other. Each list goes through RunEnabled, which drops the components
 * that are gone and steps those that are active and enabled.
 */
#include "platform/animation/AnimationService.h"

#include "platform/animation/ClipDriver.h"
#include "platform/animation/PositionConstraint.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

template <class T, class Step>
void RunEnabled(std::vector<Ref<T>>& components, Step step) {
  std::erase_if(components, [](const Ref<T>& component) { return !component; });
  // By index, since an animation event may wake more of them.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A plain pointer, because a step that enrols another component can move the list's elements.
    // The newcomer still gets its turn in this pass.
    T* component = components[i].Get();
    if (component && component->ActiveAndEnabled()) Guarded(component, [&] { step(*component); });
  }
}

}  // namespace

AnimationService::AnimationService() {
  RunEveryFrame(Phase::Animation, *this, [this] { Animate(); });
  RunEveryFrame(Phase::InverseKinematics, *this, [this] { Solve(); });
}

void AnimationService::Enrol(ClipDriver& driver) { _drivers.emplace_back(driver); }

// The turn serves as the index, so it must be 0, 1 or 2. It is read only here; changing it later
// does not move the solver.
void AnimationService::Enrol(PoseSolver& solver) {
  _solvers[static_cast<int>(solver._turn)].emplace_back(solver);
}

void AnimationService::Enrol(PositionConstraint& constraint) { _constraints.emplace_back(constraint); }

void AnimationService::Animate() {
  RunEnabled(_drivers, [](ClipDriver& driver) { driver.Advance(Time::Delta()); });
}

void AnimationService::Solve() {
  for (auto& solvers : _solvers) RunEnabled(solvers, [](PoseSolver& solver) { solver.Solve(); });
  // Last, so that constraints work from the positions the solvers leave.
  RunEnabled(_constraints, [](PositionConstraint& constraint) { constraint.Apply(); });
}

// The lists of components that wait for their start step or have a step of every frame.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

class Steps {
 public:
  void Enrol(Component& component);
  void Withdraw(Component& component);

  void RunStarts();
  void RunFixedStep() { Run(detail::kFixedStep, &Component::OnFixedStep); }
  void RunFrame() { Run(detail::kFrame, &Component::OnFrame); }
  void RunLateFrame() { Run(detail::kLateFrame, &Component::OnLateFrame); }

 private:
  // In the order of enrolment. A withdrawal leaves a gap, which the next run closes.
  struct List {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void Join(Component& component);
  void Run(detail::Step step, void (Component::*call)());
  void CloseGaps(detail::Step step);

  std::vector<Ref<Component>> _starting;
  std::array<List, detail::kStepCount> _lists;
};

// Animator state scripts that connect an enemy's animation to his behaviour graph.
#pragma once

#include <string>

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Component.h"

namespace KRV_Tools::AI {

class StateController;

// Sets the controller's AnimOver when the animator leaves the named state.
class FinishAnim : public AnimatorStateScript {
 public:
  void OnStateExit(Animator&, const AnimatorState& state) override;

  std::string StateMachineName;
  Ref<StateController> controller;  // set by the controller when it starts
  bool StateMachineExit = false;    // when set, the script does nothing
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::FinishAnim;

// Draws an integer parameter, from Min to Max - 1, when its state or its group is entered.
class RandomAnim : public AnimatorStateScript {
 public:
  void OnStateEnter(Animator& animator, const AnimatorState&) override { Draw(animator); }
  void OnGroupEnter(Animator& animator) override { Draw(animator); }

  std::string Name = "RandomDamage";
  int Min = 0;
  int Max = 1;

 private:
  void Draw(Animator& animator) const;
};

// A marker without behaviour.
class AttackListDecision : public Component {};

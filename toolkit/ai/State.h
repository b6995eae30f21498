// The pieces that behaviour graphs are made of. They are assets, shared by every enemy that uses them; what
// belongs to one enemy lives in its StateController.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Asset.h"

namespace KRV_Tools::AI {

class State;
class StateController;

class Action : public Asset {
 public:
  virtual void Act(StateController& controller) = 0;

  std::string DeveloperDescription;
};

class Decision : public Asset {
 public:
  virtual bool Decide(StateController& controller) = 0;

  std::string DeveloperDescription;
};

// Both targets must be set; the controller's remain state means "stay".
struct Transition {
  Ref<Decision> decision;
  Ref<State> trueState;
  Ref<State> falseState;
};

class State : public Asset {
 public:
  void UpdateState(StateController& controller);
  void DoActions(StateController& controller);
  // Tries every transition, even after one has switched: the last switch wins.
  void CheckTransitions(StateController& controller);
  void DoActionsOnce(StateController& controller);

  std::vector<Ref<Action>> actions;     // every frame
  std::vector<Ref<Action>> ActionOnce;  // once per entry
  std::vector<Transition> transitions;
  Color sceneGizmoColor{1, 235 / 255.0f, 4 / 255.0f, 1};
  std::string DeveloperDescription;
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::Action;
using KRV_Tools::AI::Decision;
using KRV_Tools::AI::State;
using KRV_Tools::AI::Transition;

/*
 * Runs a state for one controller: its actions in list order first, then its transitions, so
 * decisions see what the actions have just done.
 */
#include "toolkit/ai/State.h"

#include "toolkit/ai/StateController.h"

namespace KRV_Tools::AI {

void State::UpdateState(StateController& controller) {
  DoActions(controller);
  CheckTransitions(controller);
}

void State::DoActions(StateController& controller) {
  for (const Ref<Action>& action : actions) action->Act(controller);
}

void State::CheckTransitions(StateController& controller) {
  for (const Transition& transition : transitions) {
    const bool holds = transition.decision->Decide(controller);
    if (holds) controller.StateChange(transition.decision);
    // A failed decision can switch states too, through falseState; the controller ignores its
    // remain state.
    controller.TransitionToState(holds ? transition.trueState : transition.falseState);
  }
}

void State::DoActionsOnce(StateController& controller) {
  for (const Ref<Action>& action : ActionOnce) action->Act(controller);
}

}  // namespace KRV_Tools::AI

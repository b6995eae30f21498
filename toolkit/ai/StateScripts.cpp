/*
 * Tells the controller when the animator leaves a named state, and draws a random integer
 * parameter on entering one.
 */
#include "toolkit/ai/StateScripts.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"
#include "toolkit/ai/StateController.h"

void FinishAnim::OnStateExit(Animator&, const AnimatorState& state) {
  if (controller && !StateMachineExit && state.name == StateMachineName) controller->AnimOver = true;
}

void RandomAnim::Draw(Animator& animator) const { animator.SetInteger(Name, Random().Range(Min, Max)); }

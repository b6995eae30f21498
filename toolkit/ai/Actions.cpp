/*
 * Carries out the effects that a state's action lists ask for. The actions are shared assets that
 * hold only settings, so each call works on the controller it is given and changes that enemy's
 * animator, body, health, rotation or current state.
 */
#include "toolkit/ai/Actions.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Health.h"

namespace KRV_Tools::AI {

// The controller fires the trigger on the first call after a switch and looks for the animation's
// end on every call, so noticing the end takes repeated calls.
void AnimAction::Anim(StateController& controller) {
  controller.AnimController(AnimName, AfterCompletedFinishAnim, false);
}

void AnimBoolAction::Anim(StateController& controller) { controller.Anim->SetBool(AnimName, Bool); }

void MoveAnimAction::MoveAnim(StateController& controller) {
  if (Walk.empty()) return;
  // His own horizontal plane, which is the ground's only while he stands upright.
  const Vec3 velocity = glm::inverse(controller.Object().Rotation()) * controller.navMeshAgent->Velocity();
  controller.Anim->SetFloat(Walk, glm::length(Flattened(velocity)));
}

void ChangeStateAction::Damage(StateController& controller) { ChangeState(controller); }

// Takes effect at once, but the state already being updated still finishes its actions and
// transitions, and one of those may switch again. OnceRun keeps its value, so if it is already
// set, the new state's ActionOnce list is skipped.
void ChangeStateAction::ChangeState(StateController& controller) {
  controller.currentstate = ChangeTothisState;
}

void FireAction::Fire(StateController& controller) {
  controller.FireSpawner(FireObject, FireSpeed, FireOffset);
}

void ResetHealthAction::ResetHealth(StateController& controller) {
  controller.Health->SetHealthAi(controller.Health->Max);
}

void RigidBodyOnOffAction::RigidbodyControl(StateController& controller) {
  controller.rb->SetKinematic(IsKinematic);
  controller.rb->useGravity = Gravity;
}

void RotatePlayerAction::RotatePlayer(StateController& controller) {
  if (!TurnOn(controller) || !controller.TurnPlayer) return;
  SceneObject& self = controller.Object();
  const Quat facing = LookRotation(Flattened(controller.Player->Position() - self.Position()));
  // With turnSpeed 0.05 and 90 degrees to go, the first call turns him 4.5 degrees and the next
  // 4.275.
  self.SetRotation(Slerp(self.Rotation(), facing, turnSpeed));
}

bool RotatePlayerAction::TurnOn(const StateController& controller) const { return controller.TurnActive; }

}  // namespace KRV_Tools::AI

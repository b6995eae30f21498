/*
 * Carries out the actions and decisions that a state runs, each fetching what it needs through the
 * controller passed in. Actions push values into solvers, tweens, the path agent or the animator.
 * The two decisions also change state when they hold, so asking one is not a free look.
 */
#include "battle/enemy/EnemyKinds.h"

#include "battle/enemy/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "toolkit/ai/StateController.h"

namespace KRV_Tools::AI {
namespace {

EnemyController& EnemyOf(const StateController& controller) {
  return controller.Object().Get<EnemyController>();
}

}  // namespace

void AimIkAction::MoveAnim(StateController& controller) {
  EnemyOf(controller).AimIkActivate(Weight, TransitionTime);
}

void ArmIkAction::MoveAnim(StateController& controller) {
  ArmSolver& arm = *EnemyOf(controller).currentArmIK;
  arm.SetEnabled(Value);
  arm.Solve();
}

void LookAtIkAction::MoveAnim(StateController& controller) { EnemyOf(controller).LookAtIk->weight = Value; }

void CoverRotateAction::MoveAnim(StateController& controller) {
  tween::Rotate(controller.Object(), controller.CoverPoint->Euler(), TurnTime);
}

void GoHidePointAction::Patrol(StateController& controller) {
  controller.navMeshAgent->SetDestination(controller.HidePoints.at(controller.nextWayPoint)->Position());
  // Wraps round: with 3 points the index goes 0, 1, 2, 0. The list must not be empty.
  controller.nextWayPoint = (controller.nextWayPoint + 1) % CountOf(controller.HidePoints);
}

void MoveAnimPathAgent::MoveAnim(StateController& controller) {
  if (Walk.empty()) return;
  Animator& animator = *controller.Anim;
  // A ground speed of 3 on a body scaled 1.5 is written as 2, which keeps the steps in proportion
  // to his size.
  animator.SetFloat(Walk, controller.navMeshAgent->GroundSpeed() / animator.Object().WorldScale().x);
}

void RagdollActiveAction::MoveAnim(StateController& controller) { EnemyOf(controller).RagdolActivate(); }

bool BulletCheckDecision::Wait(StateController& controller) {
  EnemyController& enemy = EnemyOf(controller);
  // Because of the refill, a second question straight after a true answer gets false, given a
  // StartBullet above zero.
  if (enemy.CurrentBullet > 0) return false;
  enemy.CurrentBullet = enemy.StartBullet;
  return true;
}

bool WaitTimeNewDecision::Wait(StateController& controller) {
  if (!controller.CheckIfCountDownElapsed(WaitTimer)) return false;
  controller.stateTimeElapsed = 0;
  return true;
}

}  // namespace KRV_Tools::AI

/*
 * Handles the two ways a mounted enemy goes down, in either order. `_riderDead` and `_horseFell`
 * make sure that each fall is handled once and that a rider is counted once. The delayed routines
 * then hand the bodies over to the environment, so that they stop travelling with what carried
 * them.
 */
#include "battle/riders/HorseRiderController.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr int kHorseShotDamage = 100;
constexpr int kHorseFalls = 2;
constexpr float kHorseLeftBehindAfter = 0.25f;
constexpr float kRiderLeftBehindAfter = 1.3f;
constexpr float kRiderLiesFor = 3;

}  // namespace

void ArmIkSolver::OnLateFrame() {
  aimIK->Solve();
  armIk->Solve();
}

void HorseRiderController::EnemyDead() {
  if (_riderDead) return;
  // The animator and the solvers would go on posing the bones and fight the ragdoll, so they are
  // switched off first.
  _animator->SetEnabled(false);
  _aimIK->SetEnabled(false);
  _lookAtIK->SetEnabled(false);
  _armIK->SetEnabled(false);
  _armIkSolver->SetEnabled(false);
  _enemyController->RagdolActivate();
  // A blast still throws a rider who came down with his horse, but he has been counted.
  if (_horseFell) return;

  StartRoutine(DelayDead());
  EnemyDeadEvent();
  _riderDead = true;
  auto& player = _enemyController->_player->Get<PlayerController>();
  ++player.HorsemanKillNumber;
  player.CountQuest("KillHorseManQuest");
}

Routine HorseRiderController::DelayDead() {
  // He is handed over 1.3 seconds after the shot and hidden 3 seconds later, 4.3 in all.
  co_await Seconds{kRiderLeftBehindAfter};
  EnemyDeadLate();
  if (ParentToEnvironment) Object().SetParent(ParentToEnvironment.Get());
  co_await Seconds{kRiderLiesFor};
  Object().SetActive(false);
}

void HorseRiderController::HorseDead() {
  if (_horseFell) return;
  // Set before the enemy controller is told below, so that an `EnemyDead` arriving here from that
  // call stops after the ragdoll and adds no horseman kill.
  _horseFell = true;
  _horseHealth->HealthDecrease(kHorseShotDamage);
  _horseAnimator->SetTrigger("Dead" + ToText(Random().Range(0, kHorseFalls)));
  StartRoutine(DelayParentHorse());
  // A rider shot off earlier has had his death already.
  if (!_riderDead) _enemyController->EnemyDead();
}

Routine HorseRiderController::DelayParentHorse() {
  co_await Seconds{kHorseLeftBehindAfter};
  _horseHealth->Object().SetParent(ParentToEnvironment.Get());
}

void HorseRiderController::TurnDegree(float degrees) {
  _horseHealth->Object().SetLocalEuler({0, degrees, 0});
}

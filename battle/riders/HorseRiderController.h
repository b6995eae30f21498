// On a mounted enemy: what happens when he is shot off his horse, and when the horse is shot under him.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class AimSolver;
class Animator;
class ArmSolver;
class EnemyController;
class KRV_Health;
class LookAtSolver;
namespace KRV_Tools::AI {
class State;
class StateController;
}  // namespace KRV_Tools::AI

// Solves a rider's aim and then his supporting arm, so that the hand follows the aimed gun.
class ArmIkSolver : public Component {
 public:
  Ref<AimSolver> aimIK;
  Ref<ArmSolver> armIk;

 private:
  void OnLateFrame() override;
};

class HorseRiderController : public Component {
 public:
  // The rider is shot: he falls and stays behind, and the horse runs on.
  void EnemyDead();
  // The horse is shot: it falls, once, and the rider counts as killed but not as a horseman kill.
  void HorseDead();
  void TurnDegree(float degrees);

  Ref<EnemyController> _enemyController;
  Ref<KRV_Tools::AI::StateController> _HorseStateController;
  Ref<KRV_Tools::AI::State> _HorseDead;
  Ref<KRV_Health> _horseHealth;  // on the horse's root
  Ref<Animator> _animator;
  Ref<Animator> _horseAnimator;
  Ref<AimSolver> _aimIK;
  Ref<LookAtSolver> _lookAtIK;
  Ref<ArmSolver> _armIK;
  Ref<ArmIkSolver> _armIkSolver;
  Ref<SceneObject> ParentToEnvironment;  // where the fallen are left
  Event<> EnemyDeadEvent;
  Event<> EnemyDeadLate;
  bool _riderDead = false;

 private:
  Routine DelayDead();
  Routine DelayParentHorse();

  bool _horseFell = false;
};

/*
 * Flies the bullet to its target while every enemy is slowed, then restores normal speed, tells
 * listeners and deals the blow. The victim's health and state controller are kept from launch,
 * because onCompleted needs them on landing.
 */
#include "battle/hits/BulletEffect.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Health.h"

void BulletEffect::TargetToPoint(Vec3 point, Ref<KRV_Health> enemyHealth, Ref<StateController> enemyAI) {
  Object().LookAt(point);
  health = enemyHealth;
  stateController = enemyAI;
  tween::Move(Object(), point, _bulletSpeed).Eased(_animationCurve).OnComplete([this] { onCompleted(); });
  _playerController->_enemyLevelManager->AllEnemiesSlowMotionActive();
}

void BulletEffect::onCompleted() {
  _playerController->_enemyLevelManager->AllEnemiesSlowMotionDisable();
  Completed();
  // Taking the full maximum empties the bar however much was left.
  health->HealthDecrease(health->Max);
  stateController->SetEnabled(true);
}

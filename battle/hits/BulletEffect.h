// The slow-motion bullet that carries a level's last shot to its last enemy.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Ease.h"

class KRV_Health;
class PlayerController;
namespace KRV_Tools::AI {
class StateController;
}

class BulletEffect : public Component {
 public:
  void TargetToPoint(Vec3 point, Ref<KRV_Health> enemyHealth, Ref<KRV_Tools::AI::StateController> enemyAI);
  void onCompleted();

  float _bulletSpeed = 0;  // the flight's seconds
  Curve _animationCurve;
  Ref<PlayerController> _playerController;
  Event<> Completed;
  Ref<KRV_Health> health;
  Ref<KRV_Tools::AI::StateController> stateController;  // disabled during the flight
};

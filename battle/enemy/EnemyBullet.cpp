#include "battle/enemy/EnemyBullet.h"

#include "platform/render/Ribbons.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

void EnemyBullet::MoveBulletToTarget() {
  const Vec3 goal = Target ? Target->Position() : TargetPosition;
  tween::Move(Object(), goal, _moveSpeed).OnComplete([this] { OnCompletedToTarget(); });
}

void EnemyBullet::OnCompletedToTarget() {
  if (auto* trail = Object().FindInChildren<TrailRenderer>()) trail->Clear();
  Object().SetActive(false);
}

// The next shot to take this copy must not inherit its flight or its target.
void EnemyBullet::OnDisable() {
  tween::KillAll(Object());
  Target = nullptr;
}

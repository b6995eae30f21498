// A pooled bullet that is only seen: it flies to its target and returns to the pool. The player's shots use
// it too.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class EnemyBullet : public Component {
 public:
  void MoveBulletToTarget();
  void OnCompletedToTarget();

  Ref<SceneObject> Target;
  float _moveSpeed = 0;    // the flight's seconds, whatever the distance
  Vec3 TargetPosition{0};  // used without a Target

 private:
  void OnDisable() override;
};

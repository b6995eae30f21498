// An explosive: it kills and throws every enemy in its radius, and sets off the other explosives there.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"

class EnemyController;

class Explosition : public Component {
 public:
  // It goes off at most once.
  void ExplosionStart();

  float radius = 10;
  float power = 0;  // the force on rigid bodies
  LayerMask mask;
  Ref<SceneObject> _Particle;  // detached when it goes off, so that it outlasts the explosive
  bool _isExploded = false;
  Event<> Exploded;
  Ref<EnemyController> lastEnemy;

 private:
  void Strike(SceneObject& object, Vec3 center);
  void Kill(EnemyController& enemy);
};

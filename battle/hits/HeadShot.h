// On an enemy's head collider: knocks his hat off, and shows the head-shot effect.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class EnemyController;
class KRV_AudioEvent;
class ObjectTemplate;

class HeadShot : public Component {
 public:
  void HeadShotFunc();
  void HatColliderActivate();
  // Hides the hat.
  void DisableWeapon();

  Ref<SceneObject> _hat;  // optional; it has a rigid body and a disabled collider
  float _force = 200;
  Ref<ObjectTemplate> HeadShotParticle;
  Ref<EnemyController> enemyController;
  Ref<KRV_AudioEvent> _headShotSound;
  Event<> HeadShotEvent;
  bool _isHeadShot = false;  // the hat is off
  Ref<SceneObject> TempObj;  // the effect taken last

 private:
  void KnockHatOff();
};

/*
 * Answers each head shot with an event and a pooled effect, and the first one also sends the hat
 * flying. The hat is detached, pushed and spun, gets its collider back after a moment, and is
 * hidden once it has shrunk away.
 */
#include "battle/hits/HeadShot.h"

#include "battle/enemy/Debris.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/HitEffects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr float kHatClearSeconds = 0.5f;  // until the hat is clear of the head and may collide
constexpr int kSpinSteps = 100;

}  // namespace

void HeadShot::HeadShotFunc() {
  HeadShotEvent();
  if (!_isHeadShot && _hat) KnockHatOff();
  TempObj = TakeEffectFacingPlayer(HeadShotParticle, Object().Position(), *enemyController);
  Show(TempObj);
}

void HeadShot::KnockHatOff() {
  _hat->SetParent(nullptr);
  auto& body = _hat->Get<RigidBody>();
  // A kinematic body ignores forces, so this comes before the push.
  body.SetKinematic(false);
  body.AddForce(kUp * _force);
  // With a force of 200, a draw of 30 gives a torque of 6000.
  body.AddTorque(Vec3{_force * static_cast<float>(Random().Range(0, kSpinSteps))});
  Invoke("HatColliderActivate", kHatClearSeconds, &HeadShot::HatColliderActivate);
  _headShotSound->Play(_hat);
  ShrinkAwayLater(*_hat).OwnedBy(*this).OnComplete([this] { DisableWeapon(); });
  _isHeadShot = true;
}

void HeadShot::HatColliderActivate() { _hat->Get<Collider>().SetEnabled(true); }

void HeadShot::DisableWeapon() { Hide(_hat); }

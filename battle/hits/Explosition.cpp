#include "battle/hits/Explosition.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kLift = 3;  // metres below the blast from which the push seems to come

}  // namespace

void Explosition::ExplosionStart() {
  if (_isExploded) return;
  _isExploded = true;  // first, since two explosives find each other
  Exploded();
  if (_Particle) _Particle->SetParent(nullptr);
  const Vec3 center = Object().Position();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, mask)) {
    Strike(collider->Object(), center);
  }
}

void Explosition::Strike(SceneObject& object, Vec3 center) {
  auto* enemy = object.FindInParents<EnemyController>();
  if (enemy && enemy != lastEnemy.Get()) Kill(*enemy);
  if (auto* other = object.FindInParents<Explosition>()) other->ExplosionStart();
  if (auto* body = object.Find<RigidBody>()) {
    body->SetKinematic(false);
    body->AddExplosionForce(power, center, radius, kLift);
  }
}

void Explosition::Kill(EnemyController& enemy) {
  KRV_Health& health = *enemy._health;
  // A rider who came down with his horse is dead with his health untouched.
  if (!health.isDead && !enemy._isDead && enemy._enemyLevelManager) {
    auto& player = enemy._enemyLevelManager->_player->Get<PlayerController>();
    ++player.EnvironmentKillStat;
    player.CountQuest("KillWithExplosionQuest");
  }
  health.HealthDecrease(health.Max);
  enemy.RagdolActivate();
  enemy.EnableColliders();
  lastEnemy = enemy;
}

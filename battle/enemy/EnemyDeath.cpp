/*
 * Takes an enemy from dying to lying still. EnemyDead does the bookkeeping once: it stops his path
 * agent, takes him off the roster, throws his rifle, tells listeners and counts the kill.
 * RagdolActivate, called separately, hands his body to physics, and both delays end in
 * RagdolRigibodyDisable, which stops it.
 */
#include "battle/enemy/Debris.h"
#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"

namespace {

// The ragdoll is frozen by whichever of the two comes first.
constexpr float kFreezeAfterDeath = 3;
// Released 1 second after his death, he is frozen at 3 seconds by the death delay; this one ends
// at 11 and repeats the same settings.
constexpr float kFreezeAfterRelease = 10;

}  // namespace

void EnemyController::EnemyDead() {
  // A second call would count the kill again. The flag is set before DeadEvent, so a listener that
  // calls back stops here.
  if (_isDead) return;
  _isDead = true;
  if (_pathAgent) _pathAgent->SetEnabled(false);
  if (_enemyLevelManager) _enemyLevelManager->RemoveEnemy(*this);
  DisableColliders();
  RiffleForceUp();
  if (_Indicator) SetIndicatorOff();
  DeadEvent();
  CountKill();
  SetOutline(false, _outlineColor);
  StartRoutine(FreezeRagdollLater());
}

void EnemyController::CountKill() const {
  if (!_enemyLevelManager || !_enemyLevelManager->_player) return;
  if (auto* player = _enemyLevelManager->_player->Find<PlayerController>()) ++player->_killedStat;
}

void EnemyController::DisableColliders() {
  // Only the tag changes. The colliders stay enabled so that the falling body can still land, and
  // because RagdolActivate takes a man whose colliders are all off for one already frozen.
  for (const Ref<Collider>& collider : _Collider) collider->Object().tag = "Untagged";
}

void EnemyController::EnableColliders() {
  for (const Ref<Collider>& collider : _Collider) collider->SetEnabled(true);
}

void EnemyController::RagdolActivate() {
  // Once frozen where he lies, with his colliders off, a fallen man stays put: let go again he would drop
  // through the ground and tumble on unseen.
  const auto isOff = [](const Ref<Collider>& collider) { return !collider->Enabled(); };
  // all_of is true for an empty list, so without the first test an enemy with no colliders would
  // keep his animator running.
  if (!_Collider.empty() && std::ranges::all_of(_Collider, isOff)) return;
  _CurrentAnimator->SetEnabled(false);
  for (const Ref<Collider>& collider : _Collider) collider->Object().Get<RigidBody>().SetKinematic(false);
  Invoke("RagdolRigibodyDisable", kFreezeAfterRelease, &EnemyController::RagdolRigibodyDisable);
}

Routine EnemyController::FreezeRagdollLater() {
  co_await Seconds{kFreezeAfterDeath};
  RagdolRigibodyDisable();
}

void EnemyController::RagdolRigibodyDisable() {
  for (const Ref<Collider>& collider : _Collider) {
    collider->Object().Get<RigidBody>().SetKinematic(true);
    collider->SetEnabled(false);
  }
}

void EnemyController::RiffleForceUp() {
  if (!_riffleEnemy) return;
  _riffleEnemy->SetParent(nullptr);
  if (!_riffleEnemy->Find<RigidBody>()) rb = _riffleEnemy->Add<RigidBody>();
  if (!rb) return;
  rb->AddForce(kUp * _riffleForceSpeed);
  rb->AddTorque(Vec3{Random().Range(0.0f, _riffleForceSpeed)});
  WeaponDestroyer(*_riffleEnemy);
}

void EnemyController::WeaponDestroyer(SceneObject& gun) {
  ShrinkAwayLater(gun).OwnedBy(*this).OnComplete([this] { DisableWeapon(); });
}

void EnemyController::DisableWeapon() { Hide(_riffleEnemy); }

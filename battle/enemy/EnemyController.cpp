/*
 * Binds an enemy to his active body variant and carries out his shot. The variant's muzzle,
 * solvers, colliders and gun are copied into the controller at the start, and the methods for
 * shooting and aiming work on those copies. Fire decides the damage at once with a line test; the
 * bullet and the hit effect that follow are only seen, and each is skipped when the pool has no
 * object to give. The player's controller is looked up anew for each use, and a player without one
 * is still a valid target.
 */
#include "battle/enemy/EnemyController.h"

#include "battle/enemy/EnemyBullet.h"
#include "battle/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TargetIndicator.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace {

constexpr float kChestHeight = 0.5f;      // of the crouching player, where stray shots are aimed
constexpr float kIndicatorHeight = 0.5f;  // above the head bone

}  // namespace

void EnemyController::OnStart() {
  if (!_player) _player = GetTagged("Player");
  // There is no early exit, so each active variant overwrites the parts taken from the one before.
  for (const Ref<Animator>& animator : _Animators) {
    if (!animator->Object().ActiveInHierarchy()) continue;
    _CurrentAnimator = animator;
    if (const auto* body = animator->Object().Find<EnemyChild>()) AdoptBody(*body);
    if (_stateController) _stateController->Anim = _CurrentAnimator;
  }
  if (_outline) SetOutline(true, _outlineColor);
}

void EnemyController::AdoptBody(const EnemyChild& body) {
  _riffleEnemy = body.Weapon;
  SpawnBulletPoint = body.FirePoint;
  _Collider = body._colliders;
  currentAimIK = body.aimIK;
  LookAtIk = body.LookAtIk;
  currentArmIK = body.armIK;

  const PlayerController* player = FindPlayerController();
  // Without a PlayerController, both solvers aim at the player's object itself.
  LookAtIk->target = player ? player->_camera : _player;
  currentAimIK->target = player ? player->HeadTargetPoint : _player;
  // Must come before SetIndicatorActive, which places the marker relative to its parent.
  if (body._headBone) IndicatorOn->Object().SetParent(body._headBone.Get());
  if (_Indicator) SetIndicatorActive();
}

PlayerController* EnemyController::FindPlayerController() const {
  return _player ? _player->Find<PlayerController>() : nullptr;
}

void EnemyController::Fire() {
  PlayerController* player = FindPlayerController();
  // A dead player stops the shot before the event, so no bullet is counted or spawned either.
  if (player && player->IsDead) return;
  FireEvent();
  if (player && player->_canShootable && !_disableAttackToPlayer && !ObstacleBefore(*player)) {
    player->GetDamageFromEnemy(Object(), _damage);
    player->ResetDamageTimer();
  }
  // Spent whether the shot hurts the player, is blocked or finds him in cover.
  --CurrentBullet;
  BulletSpawnAndSetTarget();
  lineCastCheckAndCreateParticle();
}

// Fire and the bullet both use this test, so a shot that is blocked from doing damage is also seen
// to end at the obstacle.
std::optional<Vec3> EnemyController::ObstacleBefore(const PlayerController& player) const {
  const auto hit = Physics::LineCast(SpawnBulletPoint->Position(), player._camera->Position());
  return hit ? std::optional{hit->point} : std::nullopt;
}

void EnemyController::BulletSpawnAndSetTarget() {
  TempObj = PoolerCenter->Pooler->GetPooledObject(SpawnBullet);
  if (!TempObj) return;
  // Placed and aimed before it is activated, so it does not appear for a moment where its last
  // flight ended.
  TempObj->SetPosition(SpawnBulletPoint->Position());

  auto& bullet = TempObj->Get<EnemyBullet>();
  const PlayerController* player = FindPlayerController();
  if (!player) {
    bullet.Target = _player;
    bullet.TargetPosition = _player->Position();
  } else if (const auto obstacle = ObstacleBefore(*player)) {
    // The bullet prefers Target to TargetPosition, so it must be empty for the flight to end at
    // the obstacle.
    bullet.Target = nullptr;
    bullet.TargetPosition = *obstacle;
  } else {
    bullet.Target = PickRandom(player->_shootingPoints);
    bullet.TargetPosition = PickRandom(player->_shootingPoints)->Position();
  }
  TempObj->SetActive(true);
  bullet.MoveBulletToTarget();
}

void EnemyController::lineCastCheckAndCreateParticle() {
  if (!FindPlayerController()) return;
  const Vec3 muzzle = SpawnBulletPoint->Position();
  const Vec3 chest = _player->Position() + kUp * kChestHeight;
  // The ray does not end at the player. It runs on through the aimed point until it meets
  // something in the mask, so a wall behind him can take the mark.
  const auto hit = Physics::Raycast({muzzle, chest - muzzle}, Physics::kUnlimited, _HitEffectMask);
  if (!hit) return;
  // Replaces the bullet held in TempObj, so after a hit on a surface the field no longer refers to
  // it.
  TempObj = PoolerCenter->Pooler->GetPooledObject(HitEffect);
  if (!TempObj) return;
  TempObj->SetPosition(hit->point);
  TempObj->SetActive(true);
}

void EnemyController::AimIkActivate(float weight, float transitionTime) {
  // Two blends running at once would both write the weight. The new one starts from the current
  // value, so an aim stopped at 0.4 goes on from 0.4 without a jump.
  _aimTween.Kill();
  _aimTween = tween::Field(*currentAimIK, currentAimIK->weight, weight, transitionTime);
}

void EnemyController::RotateToPlayer() {
  if (_rotateToPlayer)
    Object().SetRotation(LookRotation(Flattened(_player->Position() - Object().Position())));
}

void EnemyController::ChangeBodyRotationForAnim() {
  const SceneObject& hips = *_CurrentAnimator->Object().Get<EnemyChild>()._Hips;
  // Takes the ground position from the hips and keeps the root's height: hips at (3, 1.1, 4) over
  // a root at height 0 give (3, 0, 4). Position and yaw are both read before the root moves, since
  // moving it can carry the hips along.
  const Vec3 position{hips.Position().x, Object().Position().y, hips.Position().z};
  const float yaw = hips.Euler().y;
  Object().SetPosition(position);
  Object().SetEuler({0, yaw, 0});
}

void EnemyController::SetIndicatorActive() {
  SceneObject& indicator = IndicatorOn->Object();
  indicator.SetActive(true);
  // Going back to the parent's origin first keeps repeated calls from raising the marker by
  // another 0.5 each time.
  indicator.SetLocalPosition(Vec3{0});
  indicator.MoveBy(kUp * kIndicatorHeight);

  SceneObject* level = FindTagged("LevelPrefab");
  // The search includes inactive objects, so a display that is still hidden is found too. Without
  // a level or a display, the marker is active but registered nowhere.
  if (auto* display = level ? level->FindInChildren<IndicatorDisplay>(Inactive::Include) : nullptr) {
    IndicatorOn->AddDisplay(*display);
    IndicatorOff->AddDisplay(*display);
  }
}

void EnemyController::SetIndicatorOn() { IndicatorOn->Object().SetActive(true); }

void EnemyController::SetIndicatorOff() { IndicatorOn->Object().SetActive(false); }

void EnemyController::SetOutline(bool on, Color color) {
  for (const MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
    if (auto* outline = renderer->Object().Find<Outline>()) {
      // The colour is written even when the outline is being switched off. Renderers without an
      // outline are passed over.
      outline->SetEnabled(on);
      outline->color = color;
    }
  }
}

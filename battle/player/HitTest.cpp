// What a shot strikes and what follows from it, the slow-motion last bullet, and the crosshair's colour.
#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyBullet.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/BulletEffect.h"
#include "battle/hits/Damagable.h"
#include "battle/hits/Explosition.h"
#include "battle/hits/HeadShot.h"
#include "battle/hits/KRV_Combo.h"
#include "battle/player/DeadEyeController.h"
#include "battle/player/PlayerController.h"
#include "battle/riders/HorseRiderController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/analytics/OstraAnalytics.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/weapons/Weapon.h"
#include "meta/chests/ChestRoomKey.h"
#include "platform/animation/Animator.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/pool/KRV_ObjectPooler.h"
#include "toolkit/pool/Spawners.h"

namespace {

constexpr char kKeyTag[] = "Key";
constexpr char kAnimalTag[] = "Animal";
constexpr char kEnemyTag[] = "EnemyCollider";
constexpr char kExplosiveTag[] = "Dynamite";

constexpr Color kOnTarget{1, 0, 0, 1};
// A head hit is reckoned at twice the damage when IsLastBullet predicts whether a shot kills.
constexpr int kLethalHeadFactor = 2;

Ray SightLine(const SceneObject& camera) { return {camera.Position(), camera.Forward()}; }

}  // namespace

// The order of the cases matters. A key is taken first, dynamite then only notes where to throw,
// and dead eye only places a mark; what is left is a real shot with damage, tracer and flash.
void PlayerController::RaycastCheckWhenFire() {
  const auto hit = Physics::Raycast(SightLine(*_camera), Physics::kUnlimited, _layerMask);
  // A shot that strikes nothing ends here, without a tracer and without counting as a shot or a
  // miss.
  if (!hit) return ostraAnalytics->Checkpoint();
  SceneObject& struck = *hit->object;

  if (struck.tag == kKeyTag) {
    // Aiming dynamite takes no bullet, so there is none to give back.
    if (!_DynamiteActive) ++_currentBulletNumber;
    ++_enemyShot;
    struck.Get<ChestRoomKey>().KeyShot();
  }
  ++_totalShot;
  if (_DynamiteActive) {
    ThrowPosition = hit->point;
    Log::Info("Dynamite Active");
    return;
  }
  if (RedDeadEye) {
    _deadEyeController->MarkPoints(hit->point, struck);
    if (MarkNumberText) MarkNumberText->SetText(ToText(CalculateMarkNumber()));
    return;
  }

  if (struck.tag == kAnimalTag) HitAnimal(*hit);
  if (struck.tag != kEnemyTag) {
    ++_MissesShot;
  } else if (!HitEnemy(*hit)) {
    // The slow-motion bullet has taken over, so the usual tracer and muzzle flash must not appear
    // beside it.
    return;
  }
  if (struck.layer == kGroundLayer) {
    MoveImpactMarker(*hit);
    _GroundParticle->SpawnIt();
    DecalEffectOnGround(hit->point, hit->normal);
  }
  if (struck.tag == kExplosiveTag) {
    if (auto* explosive = struck.FindInParents<Explosition>()) explosive->ExplosionStart();
  }
  BulletSpawnAndSetTarget(hit->point);
  MuzzleEffectOnWeapon();
  ostraAnalytics->Checkpoint();
}

void PlayerController::HitAnimal(const RayHit& hit) {
  MoveImpactMarker(hit);
  // The rider is not above the struck part of the horse, so the search climbs to the object with
  // the brain and then goes down from there. A riderless animal only bleeds.
  const auto* brain = hit.object->FindInParents<StateController>();
  auto* rider = brain ? brain->Object().FindInChildren<HorseRiderController>() : nullptr;
  if (rider) rider->HorseDead();
  _bloodParticle->SpawnIt();
}

// Returns false when the slow-motion bullet takes over the hit. In that case nothing is damaged
// here; the bullet is given the health and the brain instead.
bool PlayerController::HitEnemy(const RayHit& hit) {
  SceneObject& struck = *hit.object;
  ++_enemyShot;
  CountQuest("KillEnemies");
  MoveImpactMarker(hit);
  // Has to be asked before the damage is dealt, since it compares the blow with the health he
  // still has.
  if (IsLastBullet(struck)) {
    FireLastBullet(hit);
    return false;
  }

  if (auto* enemy = struck.FindInParents<EnemyController>()) enemy->_CurrentAnimator->SetTrigger("Hit");
  if (auto* receiver = struck.Find<Damagable>()) {
    receiver->Damage(_damage + GetBonusDamage(), hit.point, hit.normal);
  }
  _bloodParticle->SpawnIt();
  _combo->ComboStart(struck);
  if (auto* head = struck.Find<HeadShot>()) {
    head->HeadShotFunc();
    CountHeadShot();
  }
  return true;
}

// True when this hit would kill the one enemy left. With 50 health, 20 damage and a bonus of 5, a
// body hit makes 25 and does not qualify, while a head hit makes 50 and does.
bool PlayerController::IsLastBullet(const SceneObject& struck) const {
  const auto& living = _enemyLevelManager->_allEnemyList;
  if (LastSlowMotionBulletCancel || living.size() != 1) return false;
  // The struck enemy must be the one on the list, not just some object with health.
  if (living.front().Get() != struck.FindInParents<EnemyController>()) return false;
  const auto* health = struck.FindInParents<KRV_Health>();
  const int factor = struck.Find<HeadShot>() ? kLethalHeadFactor : 1;
  return health && factor * (_damage + GetBonusDamage()) >= health->HealthAi();
}

void PlayerController::FireLastBullet(const RayHit& hit) {
  SceneObject& struck = *hit.object;
  auto* brain = struck.FindInParents<StateController>();
  // Keeps his AI from acting while the slow bullet is on its way.
  if (brain) brain->SetEnabled(false);
  Hide(aimCancelButton);
  Hide(_pistolDotMiddle);
  Hide(_healthBar);
  Hide(BulletNumberParent);

  const Weapon* weapon = FirstWeapon();
  // Without a weapon the bullet starts from the camera.
  const Vec3 muzzle = (weapon ? weapon->tipPoint : _camera)->Position();
  auto& bullet = _lastSlowMotionBullet->Instantiate(muzzle, kNoRotation).Get<BulletEffect>();
  // Set before TargetToPoint, so the bullet knows its player when it is sent off.
  bullet._playerController = this;
  bullet.TargetToPoint(hit.point, struck.FindInParents<KRV_Health>(), brain);

  // Ends a reload that may be running, whose bar would otherwise stay up during the slow motion.
  OnCompletedLoadingReloadBar();
  _slowMotionLastBulletActive = true;
  _currentPlayerTrigger->DisableAllSettings();
  Hide(_indicator);
  _eventManager->TriggerEventNone("SlowMotionBulletStart");
  _FeedbackSniperStabile->Stop();
  // Counted here because HitEnemy returns before it reaches its own count.
  if (struck.Find<HeadShot>()) CountHeadShot();
}

void PlayerController::CountHeadShot() {
  ++_headShootStat;
  CountQuest("HeadShotQuest");
}

// Without a character manager or a selected character the bonus is 0, so damage can be added up
// without a check.
int PlayerController::GetBonusDamage() const {
  const CharacterData* character = _characterManager ? _characterManager->SelectedCharacter() : nullptr;
  return character ? character->_BonusDamageSkill : 0;
}

void PlayerController::MoveImpactMarker(const RayHit& hit) {
  _weaponShootPoint->SetPosition(hit.point);
  _weaponShootPoint->SetEuler(hit.normal);
}

// Null when the pool yields no copy; the callers then leave the effect out. TempObj holds only the
// latest copy and is overwritten by the next call.
SceneObject* PlayerController::TakePooled(const Ref<ObjectTemplate>& effect) {
  TempObj = PoolerCenter->Pooler->GetPooledObject(effect);
  return TempObj.Get();
}

void PlayerController::BulletSpawnAndSetTarget(Vec3 point) {
  SceneObject* tracer = TakePooled(SpawnBullet);
  if (!tracer) return;
  if (const Weapon* weapon = FirstWeapon()) tracer->SetPosition(weapon->tipPoint->Position());
  auto& bullet = tracer->Get<EnemyBullet>();
  bullet.Target = nullptr;  // an enemy may have used this copy last
  bullet.TargetPosition = point;
  // Switched on only once it is placed and aimed, so it does not show for a moment where it was
  // last used.
  tracer->SetActive(true);
  bullet.MoveBulletToTarget();
}

void PlayerController::MuzzleEffectOnWeapon() {
  SceneObject* flash = TakePooled(MuzzleEffect);
  const Weapon* weapon = FirstWeapon();
  if (!flash || !weapon) return;
  flash->SetPosition(weapon->tipPoint->Position());
  flash->SetRotation(weapon->tipPoint->Rotation());
  flash->SetActive(true);
}

void PlayerController::DecalEffectOnGround(Vec3 point, Vec3 normal) {
  SceneObject* decal = TakePooled(DecalEffect);
  if (!decal) return;
  decal->SetPosition(point);
  // On level ground the normal matches his own up axis and the decal is not turned; on an upright
  // wall it tilts by 90 degrees.
  decal->SetRotation(FromToRotation(Object().Up(), normal));
  decal->SetActive(true);
}

bool PlayerController::IsOnTarget() const {
  // Reaches only as far as kCrosshairReach, while the shot itself is unlimited. A distant enemy
  // can thus be hit although the dot stays white.
  const auto hit = Physics::Raycast(SightLine(*_camera), kCrosshairReach, _layerMask);
  if (!hit || (hit->object->tag != kEnemyTag && hit->object->tag != kKeyTag)) return false;
  // In cover the view looks over his shoulder, along a line that only nearly meets the one on which he will
  // shoot once he leans out. The dot promises a hit only where both lines strike the same part.
  const bool inCover = _currentPlayerTrigger && !_shootZoom;
  // Leaning out, or away from a cover, he shoots along the camera's own line, so the first ray is
  // enough.
  if (!inCover) return true;
  const auto ahead =
      Physics::Raycast(SightLine(_currentPlayerTrigger->AimCamera()), kCrosshairReach, _layerMask);
  // Compares colliders, so a head on one line and a body on the other do not count as the same
  // target. An edge of the cover in the second line leaves the dot white too.
  return ahead && ahead->collider == hit->collider;
}

void PlayerController::UpdateCrosshair() {
  // Both crosshairs get the colour, whichever is on screen, so a change of weapon shows no stale
  // one.
  screenPistol->color = screenSniper->color = IsOnTarget() ? kOnTarget : kWhite;
}

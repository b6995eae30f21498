/*
 * Collects marks one hit at a time and then shoots them off as a volley. PlayerController's
 * raycast calls MarkPoints for a hit in dead-eye mode; the first mark slows the enemies, and the
 * one that brings the count to MaxMark moves the player out and starts the KillAllEnemy routine.
 * ShotObject and MarkObjects belong together by index, as do enemy and enemySpeedList, so each
 * pair has to be filled and emptied together. At the end the enemies are released, and ResetMarks
 * sends the player back and clears the state for the next volley.
 */
#include "battle/player/DeadEyeController.h"

#include <limits>

#include "battle/cover/PlayerTrigger.h"
#include "battle/enemy/EnemyController.h"
#include "battle/hits/Explosition.h"
#include "battle/hits/HeadShot.h"
#include "battle/player/PlayerController.h"
#include "loadout/weapons/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiText.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/pool/Spawners.h"

namespace {

constexpr float kSlowMotion = 0.1f;
constexpr float kLeftCoverTurn = 190;  // degrees
constexpr float kRightCoverTurn = 140;
constexpr float kTurnBackSeconds = 0.5f;

void SetAnimationSpeed(const EnemyController& enemy, float speed) {
  if (enemy._CurrentAnimator) enemy._CurrentAnimator->speed = speed;
}

// A volley shot takes a marked enemy's full health. HealthDecrease scales every blow by the difficulty, which
// on Hard (0.5) would leave him standing, so the blow is raised by as much as the factor takes off. A
// difficulty that makes fighters immune keeps them so.
int FullHealthBlow(const KRV_Health& health) {
  const float factor = health.Diffuculty ? health.Diffuculty->DifficultyResult() : 1;
  if (factor <= 0 || factor >= 1) return health.Max;
  // Rounded up, since a share of a point too little would leave him alive: 100 health at a factor
  // of 0.3 gives 333.3, so 334.
  int blow = CeilToInt(health.Max / static_cast<double>(factor));
  // The product is taken in float and may still convert to less than Max, so the blow grows point
  // by point until it suffices. The upper limit keeps the count from overflowing.
  while (ToInt(factor * static_cast<float>(blow)) < health.Max && blow < std::numeric_limits<int>::max())
    ++blow;
  return blow;
}

}  // namespace

void DeadEyeController::OnStart() {
  FindEnemies();
  ChangeBulletNumberForDeadEye();
}

void DeadEyeController::ChangeBulletNumberForDeadEye() {
  if (!playerController->RedDeadEye) return;
  playerController->_currentBulletNumber = MaxMark;
  playerController->UpdateBulletText();
}

void DeadEyeController::MarkPoints(Vec3 point, SceneObject& marked) {
  Log::Info("Mark01");
  // Runs for the first mark only. A second SlowEnemiesDown would save the speeds that are already
  // slowed, 0.35 instead of 3.5, and the enemies would never get their own back.
  if (!Once) {
    SlowMotionStart->Play(Object());
    MarkPointFirstStart();
    SlowEnemiesDown();
    Once = true;
  }
  // A head that is marked twice is entered twice, so it also counts twice when the volley starts.
  if (marked.FindInParents<EnemyController>() && marked.Find<HeadShot>()) heads.push_back(marked);
  ShotObject.push_back(marked);
  MarkObjects.push_back(MarkImage->Instantiate(point, kNoRotation, &marked));
  ++currentMarkTime;
  DeadEyeSound->Play(Object());
  MarkPoint();
  // With a MaxMark of 3 the first two marks return here and the third goes on to the volley.
  if (currentMarkTime != MaxMark) return;

  KillThemAll();
  KillEnemies();
  SetShotPositionForPlayer();
  if (playerController->MarkNumberText) playerController->MarkNumberText->Object().SetActive(false);
}

void DeadEyeController::FindEnemies() {
  const auto found = FindAllTagged("Enemy");
  enemy.assign(found.begin(), found.end());
}

void DeadEyeController::SlowEnemiesDown() {
  // Searches again, so that the list holds the enemies of this moment and not those found at the
  // start.
  FindEnemies();
  enemySpeedList.clear();
  for (const auto& object : enemy) {
    const auto& gunman = object->Get<EnemyController>();
    PathAgent* legs = object->FindInParents<PathAgent>();  // a rider's are his horse's
    // An enemy without legs still gets an entry, 0, because ReleaseEnemies looks the speed up by
    // the enemy's index.
    enemySpeedList.push_back(legs ? legs->maxSpeed : 0);
    if (gunman._stateController) gunman._stateController->SetEnabled(false);
    if (legs) legs->maxSpeed *= kSlowMotion;
    SetAnimationSpeed(gunman, kSlowMotion);
  }
}

// The dead get their AI back too, for their dead state, but not their legs.
void DeadEyeController::ReleaseEnemies() {
  for (size_t i = 0; i < enemy.size(); ++i) {
    if (!enemy[i]) continue;
    const auto& gunman = enemy[i]->Get<EnemyController>();
    SetAnimationSpeed(gunman, 1);
    if (auto* legs = enemy[i]->FindInParents<PathAgent>()) {
      if (!gunman._isDead) legs->SetEnabled(true);
      // Puts back the saved value instead of dividing by the factor. This relies on the enemy list
      // being unchanged since SlowEnemiesDown.
      legs->maxSpeed = enemySpeedList.at(i);
    }
    if (gunman._stateController) gunman._stateController->SetEnabled(true);
  }
}

void DeadEyeController::KillEnemies() {
  PlayerController& player = *playerController;
  player.AnimTrigger("DeadEye");
  // Has to come before DisableAllSettings, whose sniper fade lasts _aimSpeed seconds; at 0 the
  // overlay is gone at once.
  player._aimSpeed = 0;
  SceneObject& camera = *player._currentPlayerTrigger->DeadEyeCamera;
  // Kept on the player so that ResetMarks can switch off the same camera, which needs a current
  // trigger here.
  player._deadEyeCamera = camera.Get<VirtualCamera>();
  camera.SetActive(true);
  player.DisableAllSettings();
  StartRoutine(KillAllEnemy());
}

void DeadEyeController::SetShotPositionForPlayer() {
  SceneObject& body = playerController->Object();
  const bool left = playerController->_currentPlayerTrigger->_LeftTurn;
  SaveCacheRotation = body.Euler();
  SaveCachePosition = body.LocalPosition();
  // A yaw of 30 becomes 220 at a left cover and 170 at a right one.
  NewRotation = SaveCacheRotation + Vec3{0, left ? kLeftCoverTurn : kRightCoverTurn, 0};
  // Worked out before the body turns, because the sideways step follows its present right axis:
  // one unit to the left at a left cover, one to the right otherwise.
  NewPosition = LeftPosition(body, left ? 1 : -1);
  body.SetEuler(NewRotation);
  body.SetLocalPosition(NewPosition);
  playerController->SetPistolPositionForDuel();
}

Vec3 DeadEyeController::LeftPosition(const SceneObject& object, float direction) {
  return object.LocalPosition() - object.Right() * direction;
}

Routine DeadEyeController::KillAllEnemy() {
  // The marked heads are dealt with and counted together, before the first shot sounds.
  for (const auto& head : heads) {
    if (head) CheckHeadShotForRedEye(*head);
  }
  for (size_t i = 0; i < ShotObject.size(); ++i) {
    // A target that has gone by now is skipped, but its shot still sounds, shakes and takes its
    // delay. The volley thus keeps its length: five marks at 0.2 seconds last one second.
    if (ShotObject[i]) Shoot(*ShotObject[i], *MarkObjects[i]);
    if (const Weapon* weapon = playerController->FirstWeapon()) weapon->audioSource->Play(Object());
    playerController->_feedbacks->Play();
    playerController->NoteShotFired();
    co_await Seconds{DelayShot};
  }
  ReleaseEnemies();
  // Must come before ResetMarks, which only drops the references and would leave the marks on
  // screen.
  for (const auto& mark : MarkObjects) Hide(mark);
  playerController->RedDeadEye = false;
  ResetMarks();
}

void DeadEyeController::Shoot(SceneObject& marked, const SceneObject& mark) {
  if (const auto* gunman = marked.FindInParents<EnemyController>()) {
    // Only the enemy being shot moves at normal speed again; the others stay slow until
    // ReleaseEnemies.
    SetAnimationSpeed(*gunman, 1);
    CreateEffects(mark);
    if (auto* health = marked.FindInParents<KRV_Health>()) health->HealthDecrease(FullHealthBlow(*health));
    playerController->CountQuest("KillEnemies");
  }
  if (auto* explosive = marked.FindInParents<Explosition>()) {
    CreateEffects(mark);
    explosive->ExplosionStart();
  }
}

void DeadEyeController::CheckHeadShotForRedEye(SceneObject& head) {
  auto* receiver = head.Find<HeadShot>();
  if (!receiver) return;
  receiver->HeadShotFunc();
  playerController->CountHeadShot();
}

void DeadEyeController::CreateEffects(const SceneObject& mark) {
  playerController->_weaponShootPoint->SetPosition(mark.Position());
  playerController->_bloodParticle->SpawnIt();
}

void DeadEyeController::ResetMarks() {
  MarkObjects.clear();
  ShotObject.clear();
  currentMarkTime = 0;
  Once = false;
  ReturnDefaultRotationAfterShot();
  playerController->_deadEyeCamera->Object().SetActive(false);
  heads.clear();
}

void DeadEyeController::ReturnDefaultRotationAfterShot() {
  tween::Rotate(playerController->Object(), SaveCacheRotation, kTurnBackSeconds);
  tween::MoveLocal(playerController->Object(), SaveCachePosition, kTurnBackSeconds);
  // The pistol is back in its place at once, while the body still takes half a second to turn and
  // move.
  playerController->SetPistolPositionBack();
}

/*
 * Runs the duel as two chains that race each other. The tap freezes the marker, grades its value
 * and triggers the shot animations; the player's animation then calls FirePlayer, which settles
 * the outcome. The other chain is the time-out, which ends in a loss and which a tap alone does
 * not stop: only FirePlayer cancels it. Both ends wait a moment before a relay reports success or
 * failure.
 */
#include "battle/duel/DualController.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "meta/league/RankData.h"
#include "platform/animation/Animator.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr char kTimeOut[] = "KillByTimeOver";

// The opponent's shown level lies this far below and above the chapter.
constexpr int kLevelsBelow = 5;
constexpr int kLevelsAbove = 10;

// Seconds.
constexpr float kSuccessDelay = 1;
constexpr float kFailDelay = 1.5f;
constexpr float kTimeOutFailDelay = 2;
constexpr float kAnswerShotDelay = 0.4f;
constexpr float kOpponentDraw = 0.8f;

DualController::Grade GradeOf(float value) {
  using Duel = DualController;
  // The win zone lies inside the both-hit zone, so it must be tested first. A value of 0.5 wins,
  // 0.3 hits both and 0.2 misses.
  if (value >= Duel::kWinFrom && value <= Duel::kWinTo) return Duel::Grade::Win;
  if (value >= Duel::kBothHitFrom && value <= Duel::kBothHitTo) return Duel::Grade::BothHit;
  return Duel::Grade::Miss;
}

}  // namespace

void DualController::OnStart() {
  // The slider's starting value is the lower end of the sweep: from 0.3 the marker would swing
  // between 0.3 and 1 and never pass below.
  _tween = tween::Value(*this, _slider->Value(), 1, SliderSpeed, [this](float value) {
             _slider->SetValue(value);
           }).Looped(kEndless, LoopKind::Yoyo);
  const RankData& rival = *PickRandom(_rankData);
  _nickNameText->SetText(rival.PlayerName);
  if (_flagImage) _flagImage->sprite = rival.Flag;
  const int chapter = _enemyLevelManager->CurrentLevelOfEnemy;
  // Chapter 3 passes the bounds 0 and 13, because 3 - 5 is raised to zero.
  const int level = Random().Range(std::max(chapter - kLevelsBelow, 0), chapter + kLevelsAbove);
  LevelNumberText->SetText("LVL" + ToText(level));
}

void DualController::TimerOverStart() { Invoke(kTimeOut, KillTimeOver, &DualController::KillByTimeOver); }

void DualController::StopAndShot() {
  // The grade is never set back to None here, which is what shuts out later taps.
  if (_success != Grade::None) return;
  _tween.Pause();
  CurrentValue = _slider->Value();
  ShotToTarget();
}

void DualController::ShotToTarget() {
  _animator->SetTrigger("Shot");
  _EnemyAnimator->SetTrigger("Shot");
  _success = GradeOf(CurrentValue);
}

void DualController::FirePlayer() {
  if (_playerDead || _resolved) return;
  // Starts before the grade is checked, so a shot animation without a tap is heard but decides
  // nothing.
  StartRoutine(GunSound());
  if (_success == Grade::None) return;
  _resolved = true;
  // Otherwise the pending time-out would still kill a player who has already won.
  CancelInvoke(kTimeOut);
  if (_success == Grade::Win) return Win();

  // Hitting both is still a loss; it only adds the opponent's flinch and blood.
  Lose(kFailDelay);
  if (_success == Grade::BothHit) {
    _EnemyAnimator->SetTrigger("Hit");
    EnemyBlood->SpawnIt();
  }
}

void DualController::Win() {
  _EnemyAnimator->SetTrigger("Dead");
  Invoke("SuccessLevel", kSuccessDelay, &DualController::SuccessLevel);
  EnemyBlood->SpawnIt();
  // The opponent joins the total and the killed together, so the number of enemies left does not
  // change.
  ++_enemyLevelManager->_TotalEnemies;
  ++_enemyLevelManager->_currentKilled;
  ++_playerController->_killedStat;
  ++_playerController->_enemyShot;
  ++_playerController->_totalShot;
  NickNameRoot->SetActive(false);
}

void DualController::Lose(float failDelay) {
  _animator->SetTrigger("Dead");
  Invoke("FailLevel", failDelay, &DualController::FailLevel);
  PlayerBlood->SpawnIt();
}

Routine DualController::GunSound() {
  PlayerGunSound->Play(_animator->Object());
  co_await Seconds{kAnswerShotDelay};
  EnemyGunSound->Play(_EnemyAnimator->Object());
}

void DualController::KillByTimeOver() { StartRoutine(DelayKill()); }

Routine DualController::DelayKill() {
  // Set before the wait, so that a player's shot landing during the opponent's 0.8 second draw is
  // ignored. The failure is reported 2.8 seconds after the time-out: 0.8 for the draw and 2 more
  // in Lose.
  _playerDead = true;
  _EnemyAnimator->SetTrigger("Shot");
  co_await Seconds{kOpponentDraw};
  Lose(kTimeOutFailDelay);
  EnemyGunSound->Play(_EnemyAnimator->Object());
}

void DualController::WeaponActive() { PlayerWeapon->SetActive(true); }

void DualController::SuccessLevel() {
  SuccessEvent->CustomEmitterFunc();
  DuelUI->SetActive(false);
}

void DualController::FailLevel() { FailEvent->CustomEmitterFunc(); }

// The clock that runs while the player leans out, the hits he then takes, his death and his revive.
#include "battle/cover/PlayerTrigger.h"
#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kWarningShare = 0.6f;  // of the exposure time
constexpr Color kDanger{1, 0, 0, 1};

constexpr float kLeastMarkerAngle = 125;
constexpr float kMostMarkerAngle = 175;
constexpr float kMarkerHoldSeconds = 1;
constexpr float kMarkerFadeSeconds = 2;

constexpr int kDeathCameraPriority = 500;
constexpr int kFollowCameraPriority = 11;

}  // namespace

// Stands still until he leans out and has fired once. With a _shotableTime of 5 seconds the bar
// turns red and the warning shows from 3 seconds on, and enemies can hit him from 5.
void PlayerController::DamageTimer() {
  if (!TimerStarter || !_firstBulletFired) return;
  timer += Time::Delta();
  const float share = timer / _shotableTime;
  // False only in a bonus level played with dead eye; the bar then stays unfilled, and the health
  // display is not brought up.
  const bool keepsBar = !(RedDeadEye && BonusLevel);
  const bool warns = share >= kWarningShare;

  if (keepsBar) _attentionBar->SetFillAmount(share);
  SetColorCanshootableBar(warns ? kDanger : _colorAttention);
  Show(_attentionText, warns);
  if (timer < _shotableTime) return;
  // The timer is not set back by a hit, so once it has run out, each further call grants the next
  // hit anew.
  _canShootable = true;
  if (keepsBar) _health->Object().SetActive(true);
}

void PlayerController::SetTimerStarter(bool on) {
  TimerStarter = on;
  if (!on) ResetDamageTimer();
}

void PlayerController::ResetDamageTimer() {
  _canShootable = false;
  timer = 0;
}

void PlayerController::SetCanshootableBar(bool on) {
  if (!HasDeadEyeView()) _attentionBar->Object().SetActive(on);
}

void PlayerController::SetColorCanshootableBar(Color color) {
  if (!HasDeadEyeView()) _attentionBar->color = color;
}

void PlayerController::GetDamageFromEnemy(const SceneObject& enemy, int damage) {
  if (!_canShootable || IsDead) return;
  _health->HealthDecrease(damage);
  PlayerGetDamage();
  // One grant is good for one hit. Shots that land before DamageTimer grants the next are ignored,
  // so several enemies firing at once cost him a single blow.
  _canShootable = false;
  _damageAnim->Restart();
  SetDamageCircle();
  if (_health->isDead) Die(enemy);
}

// Kills him whatever the exposure clock says: the health is emptied directly instead of passing
// through GetDamageFromEnemy and its checks.
void PlayerController::Succumb(const SceneObject& killer) {
  _health->SetHealthAi(0);
  _health->isDead = true;
  _health->UpdateHealthBar();
  Die(killer);
}

void PlayerController::SetDamageCircle() {
  _damageCircle->Object().SetLocalEuler({0, 0, Random().Range(kLeastMarkerAngle, kMostMarkerAngle)});
  _damageCircle->color.a = 1;
  // An earlier fade still running would go on dimming the fresh marker. Each marker stays full for
  // one second and is gone three seconds after the hit.
  _damageCircleFade.Kill();
  _damageCircleFade = tween::Fade(*_damageCircle, 0, kMarkerFadeSeconds).Delayed(kMarkerHoldSeconds);
}

void PlayerController::Die(const SceneObject& killer) {
  PlayerDead();
  AnimTrigger("Dead");
  // From here on GetDamageFromEnemy ignores hits, until Revive clears the flag.
  IsDead = true;
  fpsAnimController->Object().SetActive(false);
  // On the level, or a killer on a roof would tip him over.
  Object().SetRotation(LookRotation(Flattened(killer.Position() - Object().Position())));
  NormalMaskStart();
  ++PlayerDieNumber;
  Hide(_screenImageSniper);
  Hide(_screenImagePistol);
  SetFocusActive(false);
  _playerFollowCamera->priority = kDeathCameraPriority;
  _eventManager->TriggerEventNone("PlayerDead");
}

void PlayerController::Revive() {
  AnimTrigger("Revive");
  _health->SetHealthAi(_health->Max);
  _health->isDead = false;
  IsDead = false;
  FailLevel = false;

  // Die turned him towards his killer, so he is set back to the direction of his seat in the
  // cover.
  if (_currentPlayerTrigger) Object().SetEuler(_currentPlayerTrigger->_playerPosition->Euler());
  fpsAnimController->Object().SetActive(true);
  // Undoes the high priority that Die gave this camera.
  _playerFollowCamera->priority = kFollowCameraPriority;

  Hide(StartAgain);
  Show(LevelCompletedEvent);
  Show(InGame);
  Show(_screenImageSniper);
  _healthBar1->SetFillAmount(1);
  _healthBar2->SetFillAmount(1);
  _eventManager->TriggerEventNone("Revive");
}

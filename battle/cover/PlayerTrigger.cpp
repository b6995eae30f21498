/*
 * Runs one cover point as a cycle between looking and aiming. Walking in ties the player to this
 * trigger and shows the looking camera; a touch down moves to an aim camera, and the touch up
 * fires and schedules the return to cover. A new touch, a cancel or leaving withdraws that pending
 * return first. Sensitivity and angle limits go to the pitch-yaw controller, while the weapons and
 * the aiming display are switched on the player.
 */
#include "battle/cover/PlayerTrigger.h"

#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/PitchYawController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Visibility.h"

namespace {

// The key under which the delayed return is both scheduled and cancelled, so the two calls must
// use the same text.
constexpr char kReturnToCover[] = "LookingStartCamActive";
constexpr float kAimDotScale = 0.19f;
constexpr float kCoverDotScale = 0.3f;

}  // namespace

// Has to run while the controller still holds its cover limits. Taken after SetZoomCamera has
// applied the zoom limits, it would store those, and ducking back would restore them in place of
// the wide view.
void PlayerTrigger::RecordDefaultViewCamera() {
  _pitchMinView = _pitchYaw->pitchMin;
  _pitchMaxView = _pitchYaw->pitchMax;
  _yawMinView = _pitchYaw->yawMin;
  _yawMaxView = _pitchYaw->yawMax;
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != "Player") return;
  PlayerController& player = other.Object().Get<PlayerController>();
  _playerController = player;
  player._currentPlayerTrigger = this;
  player.SneakyAnim(_LeftTurn ? 0 : 1);

  Show(_pivotPoint);
  player.SetPositionCharacter(*_playerPosition);
  Show(_LookingCamera);
  // UpFunc and DisableShootAim test only this flag before they use _playerController, which works
  // because the reference is set earlier in this method.
  _playerEnterArea = true;
  player.FocusButtonActive();

  player.PlayerIsMoving = false;
  Show(player._screenImageSniper);
  Show(player._sniperDot);
  player._FeedbackSniperStabile->Stop();
  EnterArea();
}

void PlayerTrigger::OnDisable() {
  // The cover can be disabled before any player has reached it, and then there is nothing to hide.
  if (_playerController) Hide(_playerController->_screenImageSniper);
}

void PlayerTrigger::DownFunc() {
  if (!_playerController) return;
  if (_playerEnterArea && _playerController->_focusActive) {
    // A second touch may come while the return from the last shot is still pending. Left alone,
    // that return would duck him back in the middle of the new aim.
    CancelInvoke(kReturnToCover);
    ShootingStartCamActive();
  }
  // Reached on each touch once the player is known, whether or not he leaned out.
  _playerController->ReloadAnim();
}

void PlayerTrigger::UpFunc() {
  if (!_playerEnterArea) return;
  Fire();
  // The aim view stays up after the shot for the player's own return time, and only then does he
  // duck.
  Invoke(kReturnToCover, _playerController->_afterShootReturnTime, &PlayerTrigger::LookingStartCamActive);
}

void PlayerTrigger::Fire() { _playerController->Fire(); }

void PlayerTrigger::DisableShootAim() {
  if (!_playerEnterArea) return;
  CancelInvoke(kReturnToCover);
  LookingStartCamActive();
}

void PlayerTrigger::ShootingStartCamActive() {
  PlayerController& player = *_playerController;
  TakeAimCamera();
  player.SetLeaningOut(true);
  SetSensitivity(_zoomSensetive);

  player.SetTimerStarter(true);
  player.ZoomMaskStart();
  player.SetCanshootableBar(true);
  player.SetColorCanshootableBar(player._colorAttention);

  player.ShowFirstPersonWeapons(true);
  player._shootZoom = true;
  player.FocusPistolShooting(true);
  Show(player.aimCancelButton);
  player._sniperDot->SetLocalScale(kAimDotScale);
  if (player.HasDeadEyeView()) Show(player._DeadEyeImage);
  SetZoomCamera();
  player.DisableObjectWhenZoom(false);
}

SceneObject& PlayerTrigger::AimCamera() const {
  // Dynamite in hand overrides the rifle, so that case takes the pistol camera.
  const bool scoped = _playerController->_Rifle && !_playerController->_DynamiteActive;
  return scoped ? *_ShootingSniperCamera : *_ShootingPistolCamera;
}

void PlayerTrigger::TakeAimCamera() {
  PlayerController& player = *_playerController;
  // Derived from AimCamera, so the rule for choosing a camera lives in one place. The cameras, the
  // dot and the animation below all follow this one answer.
  const bool scoped = &AimCamera() == _ShootingSniperCamera.Get();
  Hide(_LookingCamera);
  Show(_ShootingSniperCamera, scoped);
  Show(_ShootingPistolCamera, !scoped);
  Show(player._sniperDot, scoped);
  if (scoped) {
    player.FocusSniperShooting(true);
  } else {
    Show(player._screenImagePistol);
  }
  player._zoomCameraWeaponRootActive(true);

  // With no rifle, pistol or double pistol flagged, the camera change above still stands, but no
  // aim animation starts and the feedback isn't played.
  const bool onlyShotgun = !player._Rifle && !player._pistol && !player._doublePistol;
  if (onlyShotgun) return;
  player.fpsAnimController->SetBool(scoped ? "RiffleStart" : "PistolStart", true);
  player._FeedbackSniperStabile->Play();
}

void PlayerTrigger::LookingStartCamActive() {
  // A return that comes due in the last bullet's slow motion, or on an inactive cover, is dropped
  // and not scheduled again.
  if (!Object().ActiveInHierarchy() || _playerController->_slowMotionLastBulletActive) return;
  DuckBack();
  _playerController->FocusButtonActive();
}

void PlayerTrigger::Leave() {
  CancelInvoke(kReturnToCover);
  DuckBack();
  // DuckBack shows the looking camera again, so hiding it has to come last.
  Hide(_LookingCamera);
}

void PlayerTrigger::DuckBack() {
  PlayerController& player = *_playerController;
  LeaveAimView();
  SetSensitivity(_LookSensetive);
  player.NormalMaskStart();
  Hide(player._attentionText);
  player.fpsAnimController->SetBool("PistolStart", false);
  player.fpsAnimController->SetBool("RiffleStart", false);

  // Cleared before the routine starts, because the routine reads it after its wait to decide
  // whether the weapons may go.
  player._shootZoom = false;
  StartRoutine(HideWeaponsAfter(player._aimSpeed));
  Hide(player.aimCancelButton);
  player._FeedbackSniperStabile->Stop();
  Show(player._sniperDot);
  player._sniperDot->SetLocalScale(kCoverDotScale);
  // Whatever the mode is now: a volley ends dead-eye mode before he is back in cover.
  Hide(player._DeadEyeImage);
  SetViewCamera();
  player.DisableObjectWhenZoom(true);
}

// Looks at the aim state only after the wait. If he has leaned out again by then, _shootZoom is
// true once more and the weapons stay visible.
Routine PlayerTrigger::HideWeaponsAfter(float seconds) {
  co_await Seconds{seconds};
  if (!_playerController->_shootZoom) _playerController->ShowFirstPersonWeapons(false);
}

void PlayerTrigger::DisableAllSettings() {
  if (!_playerController) return;
  LeaveAimView();
  _playerController->ShowFirstPersonWeapons(false);
}

// Leaves the sensitivity, the angle limits and _shootZoom as they are; DuckBack resets those
// itself.
void PlayerTrigger::LeaveAimView() {
  PlayerController& player = *_playerController;
  player.SetLeaningOut(false);
  Show(_LookingCamera);
  Hide(_ShootingSniperCamera);
  Hide(_ShootingPistolCamera);
  Hide(player._screenImagePistol);
  player.SetFocusActive(false);
  player._zoomCameraWeaponRootActive(false);
  player.SetTimerStarter(false);
  player.SetCanshootableBar(false);
  player.FocusPistolShooting(false);
  player.FocusSniperShooting(false);
}

void PlayerTrigger::SetZoomCamera() { SetLimits(_pitchMinZoom, _pitchMaxZoom, _yawMinZoom, _yawMaxZoom); }

void PlayerTrigger::SetViewCamera() { SetLimits(_pitchMinView, _pitchMaxView, _yawMinView, _yawMaxView); }

void PlayerTrigger::ZoomCameraLayerDelay() { _playerController->ZoomMaskStart(); }

// Applies one value to both axes. With the default fields, a drag of 100 points turns the view 20
// degrees in cover and 10 while aiming.
void PlayerTrigger::SetSensitivity(float degreesPerPoint) {
  _pitchYaw->pitchSensitivity = _pitchYaw->yawSensitivity = degreesPerPoint;
}

void PlayerTrigger::SetLimits(float pitchMin, float pitchMax, float yawMin, float yawMax) {
  // Only the limits are held back by this flag; the sensitivity still changes between cover and
  // aim.
  if (DisableSetForCamera) return;
  _pitchYaw->pitchMin = pitchMin;
  _pitchYaw->pitchMax = pitchMax;
  _pitchYaw->yawMin = yawMin;
  _pitchYaw->yawMax = yawMax;
}

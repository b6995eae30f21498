// Walking between covers, and the masks, overlays and models of the cover view and the aim view.
#include "battle/cover/PlayerTrigger.h"
#include "battle/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraDirector.h"
#include "platform/navigation/PathAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

namespace {

// A slower fade that is still under way must not outlast this one.
void FadeOverlay(UiImage& overlay, float alpha, float seconds) {
  tween::KillAll(overlay);
  tween::Fade(overlay, alpha, seconds);
}

}  // namespace

// Does nothing for a missing or inactive cover, so a walk under way goes on undisturbed. Otherwise
// the old trigger is left first, then the aim view is taken down, and only then is PlayerIsMoving
// raised; from there on ZoomMaskStart is refused.
void PlayerController::MoveAnotherPoint(Ref<SceneObject> cover) {
  if (!cover || !cover->ActiveInHierarchy()) return;
  if (_currentPlayerTrigger) _currentPlayerTrigger->Leave();
  // SetPositionCharacter switches the agent off at the seat, so it has to come back on before it
  // is given something to follow.
  _pathAgent->SetEnabled(true);
  // SneakyAnim sets one flag and clears neither, so both are cleared here, whichever side he last
  // sneaked to.
  _animator->SetBool("SneakyLeft", false);
  _animator->SetBool("SneakyRight", false);
  _pathAgent->Follow(*cover);
  DisableAllSettings();
  PlayerIsMoving = true;
  SettingOff(cover);
}

// The agent goes off first, or it would compete with the tweens for his position. Move and turn
// share one duration, so they end together.
void PlayerController::SetPositionCharacter(const SceneObject& seat) {
  _pathAgent->SetEnabled(false);
  tween::Move(Object(), seat.Position(), _transitionTime);
  tween::Rotate(Object(), seat.Euler(), _transitionTime);
}

void PlayerController::SneakyAnim(int value) {
  if (value == 0) _animator->SetBool("SneakyLeft", true);
  if (value == 1) _animator->SetBool("SneakyRight", true);
}

void PlayerController::FocusButtonActive() {
  if (!Success) Show(_focusButton);
}

// Hides the button for either value; FocusButtonActive brings it back, unless the level is already
// won.
void PlayerController::SetFocusActive(bool value) {
  _focusActive = value;
  Hide(_focusButton);
}

// Stopping the timer also sets the exposure clock back to zero and takes away the enemies' leave
// to hit him. The sniper overlay fades over _aimSpeed, so a caller that wants it gone at once sets
// that to 0 beforehand, as KillEnemies does.
void PlayerController::DisableAllSettings() {
  SetLeaningOut(false);
  FocusSniperShooting(false);
  Hide(_screenImagePistol);
  SetFocusActive(false);
  _zoomCameraWeaponRootActive(false);
  SetTimerStarter(false);
  NormalMaskStart();
}

void PlayerController::AimDisable() {
  if (_currentPlayerTrigger) _currentPlayerTrigger->DisableShootAim();
}

// Overlay fades read _aimSpeed and the camera director blends by its own default; setting both
// here keeps picture and overlay in step.
void PlayerController::SetAimSpeed(float seconds) {
  _aimSpeed = seconds;
  _camera->Get<CameraDirector>().defaultBlendSeconds = seconds;
}

void PlayerController::NormalMaskStart() { SetCullingMask(_normalMask); }

void PlayerController::ZoomMaskStart() {
  if (!PlayerIsMoving) SetCullingMask(_zoomMask);
}

void PlayerController::OnlyUiRender() { SetCullingMask(_OnlyUi); }

void PlayerController::CameraNormal() { SetCullingMask(_EverythingNormal); }

void PlayerController::SetCullingMask(LayerMask mask) { _camera->Get<Camera>().cullingMask = mask; }

void PlayerController::FocusSniperShooting(bool on) {
  FadeOverlay(_screenImageSniper->Get<UiImage>(), on ? 1 : 0, _aimSpeed);
}

void PlayerController::FocusPistolShooting(bool on) {
  FadeOverlay(*_focusPistolShooting, on ? FocusScreenBlackAlpha : 0, _aimSpeed);
}

void PlayerController::_zoomCameraWeaponRootActive(bool on) { Show(_zoomCameraWeaponRoot, on); }

void PlayerController::ShootingTargetToCamera() {
  _shootingTarget->SetParent(_camera.Get());
  _shootingTarget->SetLocalPosition(Vec3{0});
}

void PlayerController::ShootingTargetToHead() {
  _shootingTarget->SetParent(_headBone.Get());
  _shootingTarget->SetLocalPosition(Vec3{0});
  _shootingTarget->SetLocalEuler({90, 0, 0});
}

// The value is the visibility itself: true shows the objects and false hides them.
void PlayerController::DisableObjectWhenZoom(bool value) {
  for (const auto& object : DisableTheseObjectWhenZoom) Show(object, value);
}

void PlayerController::SetLeaningOut(bool leaning) {
  if (leaning) {
    ShootingTargetToCamera();
  } else {
    ShootingTargetToHead();
  }
  // CoverAnim holds back only the animation; the shooting target has changed its parent either
  // way.
  if (CoverAnim) _animator->SetBool("Cover", leaning);
}

void PlayerController::ShowFirstPersonWeapons(bool shown) {
  Show(_weaponRoot, shown);
  Show(_weaponRootLeft, shown && _doublePistol);
  if (_armMesh) _armMesh->Object().SetActive(shown);
}

// The trigger, the clip and the guns in hand.
#include "battle/player/DeadEyeController.h"
#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "loadout/weapons/Weapon.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/events/KRV_EventManager.h"

namespace {

// The places in `_Guns`.
enum GunSlot { kPistol, kSecondPistol, kRifle, kShotgun };

const Vec3 kDuelGunPosition{0.09f, 0.0516f, 0.0125f};
const Vec3 kDuelGunRotation{26.435f, 3.817f, 36.494f};

}  // namespace

void PlayerController::Fire() {
  if (_DynamiteActive) {
    RaycastCheckWhenFire();
    fpsAnimController->SetTrigger("Throw");
    return;
  }
  // Refilled before every mark, so that marking does not run the clip down into a reload.
  if (RedDeadEye && !_InfiniteBulletActive) _currentBulletNumber = _deadEyeController->MaxMark;
  if (!_focusActive) return;

  if (_currentBulletNumber > 0) {
    // Noted before the raycast, because the last mark sets off the volley that ends the mode. A
    // press that placed a mark must not also play a gunshot.
    const bool marking = RedDeadEye;
    // Comes before the bullet is taken off. A key gives its bullet back in there, so a clip of 6
    // goes to 7 and then to 6 again.
    RaycastCheckWhenFire();
    --_currentBulletNumber;
    RemoveBulletImageFromList();
    UpdateBulletText();
    if (marking) return;
    ShowShot();
    // After the last bullet the code runs on into the reload, where a press on an empty clip ends
    // up as well.
    if (_currentBulletNumber > 0) return;
    Show(ReloadingWarnText);
  }
  // Asked again, since the raycast and the shot's events have run in between and the aim may be
  // over.
  if (_focusActive) ReloadAnim();
}

void PlayerController::ShowShot() {
  _eventManager->TriggerEventNone("Fire");
  StartRoutine(DelayNexFrameForShooting());
  fpsAnimController->SetTrigger("Shot");
  _tweenWeaponAnimation->Restart();
  FireEvent();
  WeaponEffectAndSound();
  NoteShotFired();
}

Routine PlayerController::DelayNexFrameForShooting() {
  // Waits for the frame to end, so the shake does not start in the middle of the shot's own
  // handling.
  co_await EndOfFrame{};
  _feedbacks->Play();
}

// Only the first call does anything. It sets the flag for which DamageTimer waits, so hiding
// behind the sights costs nothing before a shot; a dead-eye volley counts as well.
void PlayerController::NoteShotFired() {
  if (_firstBulletFired) return;
  _eventManager->TriggerEventNone("FirstBulletFired");
  _firstBulletFired = true;
}

// The checks run in order and the last one that holds wins. With both pistol flags set and 6
// bullets a pistol he gets 12, not 6.
void PlayerController::ReloadBulletsForWeapon() {
  if (_pistol) _currentBulletNumber = _pistolBullet;
  if (_doublePistol) _currentBulletNumber = 2 * _pistolBullet;
  if (_Rifle) _currentBulletNumber = _sniperBullet;
  if (_shootGun) _currentBulletNumber = _shootGunBullet;
  // The booster may have been pressed while this reload ran.
  if (_InfiniteBulletActive) ActivateInfiniteBullet();
  UpdateBulletText();
}

void PlayerController::ReloadAnim() {
  // Only an empty clip is reloaded. The flag stops a second press from starting another tween on
  // the same timer, and in dead eye Fire refills the clip itself.
  if (_currentBulletNumber != 0 || _reloadingNow || RedDeadEye) return;
  _reloadingNow = true;
  ReloadSound();
  Hide(ReloadingWarnText);
  currentReloadTimer = 0;
  // Draws the empty bar before it is shown, or it would appear with the fill of the last reload.
  OnUpdateReloadBar();
  _reloadImage->Object().SetActive(true);
  Show(_reloadImageObjects);
  // Runs the timer from 0 to 1, which serves directly as the bar's fill. _reloadSpeed is a
  // duration, so a larger value means a slower reload.
  _reloadTween = tween::Field(*this, currentReloadTimer, 1, _reloadSpeed)
                     .OnUpdate([this] { OnUpdateReloadBar(); })
                     .OnComplete([this] { OnCompletedLoadingReloadBar(); });
  if (_shootZoom) {
    fpsAnimController->SetTrigger("Reload");
  } else {
    // Out of the aim view a pending trigger is cleared, so that the first-person guns do not play
    // it late.
    fpsAnimController->ResetTrigger("Reload");
  }
  AnimTrigger("Reload");
}

void PlayerController::OnUpdateReloadBar() { _reloadImage->SetFillAmount(currentReloadTimer); }

// Also called by FireLastBullet to cut a reload short: the tween is killed before it can complete
// a second time, and the clip is full at once.
void PlayerController::OnCompletedLoadingReloadBar() {
  _reloadTween.Kill();
  _reloadImage->Object().SetActive(false);
  Hide(_reloadImageObjects);
  ReloadBulletsForWeapon();
  fpsAnimController->ResetTrigger("Shot");
  _reloadingNow = false;
}

void PlayerController::UpdateBulletText() {
  BulletNumber->SetText(_InfiniteBulletActive ? "∞" : ToText(_currentBulletNumber));
}

void PlayerController::RemoveBulletImageFromList() {
  // Searches from the back, so the icons go out from the end of the row: with three of four lit,
  // the third is next. With none lit nothing happens.
  const auto last = std::find_if(_bulletImageList.rbegin(), _bulletImageList.rend(),
                                 [](const auto& icon) { return icon->ActiveSelf(); });
  if (last != _bulletImageList.rend()) Hide(*last);
}

void PlayerController::WeaponEffectAndSound() {
  for (const auto& weapon : _currentWeapons) weapon->Get<Weapon>().audioSource->Play(Object());
}

void PlayerController::ReloadSound() {
  for (const auto& weapon : _currentWeapons) weapon->Get<Weapon>().ReloadAudioEvent->Play(Object());
}

void PlayerController::AssignCurrentWeapon(SceneObject& weapon) { _currentWeapons.push_back(weapon); }

// Null while no weapon is assigned, so callers have to test it.
Weapon* PlayerController::FirstWeapon() const {
  return _currentWeapons.empty() ? nullptr : &_currentWeapons.front()->Get<Weapon>();
}

void PlayerController::ActivatedSelectedWeapon() {
  if (_doublePistol) fpsAnimController->SetBool("Double", true);
}

void PlayerController::PistolActive() { ShowGun(kPistol); }

void PlayerController::DoublePistolActive() {
  ShowGun(kPistol);
  ShowGun(kSecondPistol);
}

void PlayerController::SniperActive() { ShowGun(kRifle); }

void PlayerController::ShotgunActive() { ShowGun(kShotgun); }

// Shows this gun and hides no other, which lets DoublePistolActive call it twice.
void PlayerController::ShowGun(int index) { Show(_Guns.at(index)); }

// Takes the present pose as the one to return to. A second call without SetPistolPositionBack in
// between would save the duel pose as the default.
void PlayerController::SetPistolPositionForDuel() {
  DefaultGunPosition = PistolRightHandRoot->LocalPosition();
  DefaultGunRotation = PistolRightHandRoot->LocalEuler();
  PistolRightHandRoot->SetLocalPosition(kDuelGunPosition);
  PistolRightHandRoot->SetLocalEuler(kDuelGunRotation);
}

void PlayerController::SetPistolPositionBack() {
  PistolRightHandRoot->SetLocalPosition(DefaultGunPosition);
  PistolRightHandRoot->SetLocalEuler(DefaultGunRotation);
}

/*
 * Turns a weapon state into clips on the arms. Lasting states are faded into, shots start from
 * their first frame, and lowering, raising and the shotgun reload are routines timed by clip
 * lengths. Those routines run on the arms, so they go on when the gun stops its own; an ordinary
 * reload runs on the gun and ends when it is put away.
 */
#include "battle/sample/PlayerSyncLegacy.h"

#include "battle/sample/GunControlLegacy.h"
#include "battle/sample/PlayerManager.h"
#include "battle/sample/SceneInstance.h"

namespace {

constexpr float kAimFadeSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kShellsToLoad = 4;

}  // namespace

void PlayerSyncLegacy::SetWpState(WeaponState state) {
  wpState = state;
  UpdateAnimation();
}

Ref<PlayerManager> PlayerSyncLegacy::pManager() { return SceneInstance(PlayerManager::instance); }

void PlayerSyncLegacy::UpdateAnimation() {
  // The state has been stored by now, but nothing plays until both a gun and a deck are set.
  if (!curGun || !myAnim) return;
  const GunAnimations& clips = curGun->gunAnimations;
  const auto fadeTo = [this](const ClipPtr& clip, float seconds) { myAnim->CrossFade(clip->name, seconds); };
  switch (wpState) {
    case WeaponState::AimedIdle:
      return fadeTo(clips.ADS_Idle, kAimFadeSeconds);
    case WeaponState::AimedWalking:
      return fadeTo(clips.ADS_Walk, kAimFadeSeconds);
    case WeaponState::AimedFiring:
      return PlayFromStart(clips.ADS_Fire);
    case WeaponState::Idle:
      return fadeTo(clips.Arms_Idle, kFadeSeconds);
    case WeaponState::Walking:
      return fadeTo(clips.Arms_Walk, kFadeSeconds);
    case WeaponState::Running:
      return fadeTo(clips.Arms_Sprint, kFadeSeconds);
    case WeaponState::Firing:
      return PlayFromStart(clips.Arms_Fire);
    case WeaponState::Reloading:
      return Reload();
    case WeaponState::Lowering:
      StartRoutine(DisableGun(clips.Arms_Lower));
      return;
    case WeaponState::Raising:
      StartRoutine(RaiseGun(clips.Arms_Raise));
      return;
  }
}

Routine PlayerSyncLegacy::DisableGun(ClipPtr clip) {
  // A second request during a lowering ends here, so the event goes out once for each lowering.
  if (std::exchange(isSwitching, true)) co_return;
  PlayFromStart(clip);
  co_await WaitAnimationFinish(clip);
  // Cleared before the event, so that a handler which starts another lowering is not turned away.
  isSwitching = false;
  onFinishedDisablingAnimation();
}

Routine PlayerSyncLegacy::RaiseGun(ClipPtr clip) {
  PlayFromStart(clip);
  co_await WaitAnimationFinish(clip);
  onFinishedRaisingAnimation();
}

Routine PlayerSyncLegacy::ShotgunReload() {
  if (std::exchange(areArmsReloading, true)) co_return;
  // The reload runs to its end even when the gun is put away meanwhile, but then the arms no longer show it.
  const Ref gun = curGun;
  const GunAnimations& clips = gun->gunAnimations;
  const auto shown = [&] { return curGun == gun && wpState != WeaponState::Lowering; };

  gun->ShotgunReloadStart();
  if (shown()) PlayFromStart(clips.Shotgun_Arms_ReloadStart);
  // The waits follow the arms' clips even while these are not shown, which keeps the gun's steps
  // in time.
  co_await Seconds{clips.Shotgun_Arms_ReloadStart->Length()};
  // With clips of 0.5, 0.6 and 0.4 seconds the whole reload takes 0.5 + 4 * 0.6 + 0.4 = 3.3
  // seconds, and the gun's own flag clears after 2.9.
  for (int shell = 0; shell < kShellsToLoad; ++shell) {
    gun->ShotgunReloadLoop();
    if (shown()) {
      if (shell > 0) myAnim->Rewind();  // each shell loads from the start of the loop
      myAnim->CrossFade(clips.Shotgun_Arms_ReloadLoop->name, kFadeSeconds);
    }
    co_await Seconds{clips.Shotgun_Arms_ReloadLoop->Length()};
  }
  gun->ShotgunReloadEnd();
  if (shown()) PlayFromStart(clips.Shotgun_Arms_ReloadEnd);
  co_await Seconds{clips.Shotgun_Arms_ReloadEnd->Length()};
  areArmsReloading = false;
}

void PlayerSyncLegacy::PlayFromStart(const ClipPtr& clip) {
  myAnim->PlayNamed(clip->name);
  // The rewind restarts a clip that is already under way.
  myAnim->Rewind();
}

void PlayerSyncLegacy::Reload() {
  if (curGun->typeOfGun == SampleGun::weaponType::Shotgun) {
    StartRoutine(ShotgunReload());
    return;
  }
  // A gun may lack an arms clip; its own reload still has to run, since that is what clears
  // isReloading.
  if (const ClipPtr& clip = curGun->gunAnimations.Arms_Reload) PlayFromStart(clip);
  curGun->StartRoutine(curGun->ReloadNormal());
}

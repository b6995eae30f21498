/*
 * Each frame the shared gun code handles the input first, and the outcome is then reduced to one
 * weapon state for the arms. The gun's own clips go to all the decks found below it. A reload
 * makes a round trip: the key sets isReloading, the arms answer the Reloading state by running the
 * reload methods here, and these clear the flag.
 */
#include "battle/sample/GunControlLegacy.h"

#include "battle/sample/PlayerSyncLegacy.h"
#include "battle/sample/SceneInstance.h"
#include "battle/sample/Walker.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void GunControlLegacy::OnWake() {
  SampleGun::OnWake();
  for (auto* deck : Object().FindAllInChildren<NamedClipDeck>()) myAnims.emplace_back(deck);
}

void GunControlLegacy::OnEnable() {
  SampleGun::OnEnable();
  // The arms look up their clips through the current gun, so it has to be set before the state.
  playerSync().UpdateCurrentGun(*this);
  playerSync().SetWpState(WeaponState::Raising);
}

void GunControlLegacy::OnFrame() {
  if (!m_enabled) return;
  SampleGun::OnFrame();
  SyncState();
}

bool GunControlLegacy::CanFire() const {
  return SampleGun::CanFire() && !isReloading && !controller().IsRunning;
}

bool GunControlLegacy::CanReload() const {
  return !isReloading && !playerSync().AreArmsReloading() && (controller().IsWalking || controller().IsQuiet);
}

PlayerSyncLegacy& GunControlLegacy::playerSync() { return SceneInstance(PlayerSyncLegacy::instance); }

void GunControlLegacy::InputUpdate() {
  SampleGun::InputUpdate();
  if (!Service<Input>().WentDown(Control::R) || !CanReload() || disableWeapon) return;
  isAimed = canFire = false;
  isReloading = true;
}

void GunControlLegacy::SyncState() {
  PlayerSyncLegacy& arms = playerSync();
  // Setting a state plays it again even when it is the current one, so those that start a routine
  // or a single clip are sent on a change only.
  const auto change = [&arms](WeaponState state) {
    if (arms.WpState() != state) arms.SetWpState(state);
  };
  const FirstPersonController& walker = controller();

  // The first match wins, so a gun being put away shows neither a reload nor a shot.
  if (disableWeapon) return change(WeaponState::Lowering);
  if (isReloading) return change(WeaponState::Reloading);
  if (firePressed) return change(isAimed ? WeaponState::AimedFiring : WeaponState::Firing);
  // Through the cool-down the arms stay in their firing state, so no fade cuts the shot's clip
  // short.
  if (isShtgFiring) return;

  if (isAimed) {
    arms.SetWpState(walker.IsWalking ? WeaponState::AimedWalking : WeaponState::AimedIdle);
    if (!walker.IsWalking) PlayIdle();
  } else if (walker.IsRunning) {
    arms.SetWpState(WeaponState::Running);
  } else if (walker.IsWalking || arms.WpState() != WeaponState::Idle) {
    arms.SetWpState(walker.IsWalking ? WeaponState::Walking : WeaponState::Idle);
    PlayIdle();
  }
}

void GunControlLegacy::PlayGunAnimation(std::string_view name, ClipWrap wrap) {
  for (const Ref<NamedClipDeck>& deck : myAnims) {
    deck->wrap = wrap;
    deck->PlayNamed(name);
  }
}

Routine GunControlLegacy::ReloadNormal() {
  PlayGunAnimation(gunAnimations.Gun_Reload->name, ClipWrap::Once);
  co_await WaitAnimationFinish(gunAnimations.Gun_Reload);
  FinishReload();
}

void GunControlLegacy::ShotgunReloadStart() {
  PlayGunAnimation(gunAnimations.Shotgun_ReloadStart->name, ClipWrap::AsAuthored);
}

void GunControlLegacy::ShotgunReloadLoop() {
  PlayGunAnimation(gunAnimations.Shotgun_ReloadLoop->name, ClipWrap::Loop);
}

void GunControlLegacy::ShotgunReloadEnd() {
  PlayGunAnimation(gunAnimations.Shotgun_ReloadEnd->name, ClipWrap::AsAuthored);
  // The gun is ready as its closing clip begins, but CanReload still waits until the arms have
  // finished theirs.
  FinishReload();
}

void GunControlLegacy::ShowShot() { PlayGunAnimation(gunAnimations.Gun_Fire->name, ClipWrap::Once); }

void GunControlLegacy::PlayIdle() { PlayGunAnimation(gunAnimations.Gun_Idle->name, ClipWrap::Loop); }

void GunControlLegacy::FinishReload() {
  isReloading = false;
  canAim = canFire = true;
}

// This waits for the clip's length and does not watch the deck that plays it.
Routine WaitAnimationFinish(ClipPtr clip) { co_await Seconds{clip->Length()}; }

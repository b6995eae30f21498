// The sample's gun in the build that plays clips by name. It works out the weapon state, and the arms play
// it.
#pragma once

#include <vector>

#include "battle/sample/SampleGun.h"
#include "platform/animation/ClipDeck.h"

class PlayerSyncLegacy;

// One gun's clips, for the arms and for the gun itself. "ADS" is aiming down the sights.
struct GunAnimations {
  ClipPtr Arms_Idle, Arms_Walk, Arms_Sprint, Arms_Fire, Arms_Lower, Arms_Raise, Arms_Reload;
  ClipPtr ADS_Idle, ADS_Walk, ADS_Fire;
  ClipPtr Gun_Idle, Gun_Fire, Gun_Reload;
  ClipPtr Shotgun_ReloadStart, Shotgun_ReloadLoop, Shotgun_ReloadEnd;
  ClipPtr Shotgun_Arms_ReloadStart, Shotgun_Arms_ReloadLoop, Shotgun_Arms_ReloadEnd;
};

class GunControlLegacy : public SampleGun {
 public:
  GunAnimations gunAnimations;
  std::vector<Ref<NamedClipDeck>> myAnims;  // those below it
  bool m_enabled = true;

  bool CanFire() const override;
  bool CanReload() const;
  bool IsReloading() const { return isReloading; }
  static PlayerSyncLegacy& playerSync();

  void InputUpdate() override;
  void SyncState();
  void PlayGunAnimation(std::string_view name, ClipWrap wrap);
  Routine ReloadNormal();
  // The arms call these three in turn.
  void ShotgunReloadStart();
  void ShotgunReloadLoop();
  void ShotgunReloadEnd();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { disableWeapon = false; }
  void OnFrame() override;
  void ShowShot() override;
  void PlayIdle();
  void FinishReload();
};

Routine WaitAnimationFinish(ClipPtr clip);

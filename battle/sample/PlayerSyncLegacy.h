// The arms of the sample's clip-by-clip build: they play the weapon state that the gun in hand sets.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// Keeps one weapon state and acts on it whenever it is set, given that a gun and a clip deck have
// been handed over first; the ends of lowering and raising are announced through class-wide
// events, so a listener needs no instance.
class GunControlLegacy;
class NamedClipDeck;
class PlayerManager;

enum class WeaponState {
  AimedIdle,
  AimedWalking,
  AimedFiring,
  Idle,
  Walking,
  Running,
  Firing,
  Reloading,
  Lowering,
  Raising,
};

class PlayerSyncLegacy : public Component {
 public:
  static inline Ref<PlayerSyncLegacy> instance;
  static inline Event<> onFinishedDisablingAnimation;
  static inline Event<> onFinishedRaisingAnimation;

  Ref<NamedClipDeck> myAnim;
  Ref<GunControlLegacy> curGun;
  // True from the start of a shotgun reload until its last arms clip has ended, which is later
  // than the gun's own flag.
  bool areArmsReloading = false;
  // True while a lowering runs, not for the whole change of guns.
  bool isSwitching = false;

  WeaponState WpState() const { return wpState; }
  // Stores the state and plays it.
  void SetWpState(WeaponState state);
  bool AreArmsReloading() const { return areArmsReloading; }
  static Ref<PlayerManager> pManager();

  void UpdateAnimation();
  void UpdateCurrentGun(Ref<GunControlLegacy> gun) { curGun = gun; }
  void UpdateCurrentAnimation(Ref<NamedClipDeck> player) { myAnim = player; }
  Routine DisableGun(ClipPtr clip);
  Routine RaiseGun(ClipPtr clip);
  Routine ShotgunReload();

 private:
  void OnWake() override { instance = this; }
  void PlayFromStart(const ClipPtr& clip);
  void Reload();

  WeaponState wpState = WeaponState::AimedIdle;
};

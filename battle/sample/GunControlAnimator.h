// The sample's gun in the build that sets animator parameters and lets the graphs choose the state.
#pragma once

#include <vector>

#include "battle/sample/SampleGun.h"
#include "platform/animation/AnimatorGraph.h"

class GunControlAnimator : public SampleGun {
 public:
  AnimatorGraphPtr properArmsAnimation;
  std::vector<Ref<Animator>> myAnims;  // those below it

  void ShotGunFire() { ShotGun_Fire(); }
  void UpdateAnimatorParameters();
  void SetFireTrigger();
  // For an animation event.
  void GunFire() { SetFireTrigger(); }
  void DisableWeapon() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void ShowShot() override { SetFireTrigger(); }
};

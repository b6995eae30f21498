/*
 * Keeps a gun's animators and the player's in step with the sample gun's own logic. Enabling the
 * gun reports it to the shared PlayerSyncAnimator as the current one; after that each frame runs
 * the base gun first and then passes its state on.
 */
#include "battle/sample/GunControlAnimator.h"

#include "battle/sample/PlayerSyncAnimator.h"
#include "battle/sample/SceneInstance.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

void GunControlAnimator::OnWake() {
  SampleGun::OnWake();
  // Collected once, so animators added below the gun later are not driven.
  for (auto* animator : Object().FindAllInChildren<Animator>()) myAnims.emplace_back(animator);
}

void GunControlAnimator::OnEnable() {
  SampleGun::OnEnable();
  SceneInstance(PlayerSyncAnimator::instance).UpdateCurrentGun(*this);
}

void GunControlAnimator::OnFrame() {
  SampleGun::OnFrame();
  UpdateAnimatorParameters();
}

void GunControlAnimator::UpdateAnimatorParameters() {
  // Asked once before the loop, so all the animators get the same answer.
  const bool reloads = SceneInstance(PlayerSyncAnimator::instance).IsAskedToReload();
  for (const Ref<Animator>& animator : myAnims) {
    animator->SetBool("firePressed", firePressed);
    if (reloads) animator->SetTrigger("reload");
  }
}

void GunControlAnimator::SetFireTrigger() {
  SceneInstance(PlayerSyncAnimator::instance).FireTriggered();
  for (const Ref<Animator>& animator : myAnims) animator->SetTrigger("fireTrigger");
}

void GunControlAnimator::DisableWeapon() {
  // A second request must not start the lowering over.
  if (disableWeapon) return;
  SampleGun::DisableWeapon();
  SceneInstance(PlayerSyncAnimator::instance).TriggerLowerGunAnimation();
}

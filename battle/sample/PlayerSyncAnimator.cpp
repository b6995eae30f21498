/*
 * Drives the arms through graph parameters in each frame, then watches the graph's current state
 * to learn when a lowering or raising is over. A flag marks that one is awaited, and the matching
 * event goes out once its state has nearly played. Guns bring their own graphs, so each graph
 * needs the parameter names used here and the states Idle, Lower and Raise.
 */
#include "battle/sample/PlayerSyncAnimator.h"

#include "battle/sample/GunControlAnimator.h"
#include "battle/sample/Walker.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void PlayerSyncAnimator::OnWake() {
  instance = this;
  rigibody = Object().FindInParents<RigidBody>();
}

void PlayerSyncAnimator::OnFrame() {
  if (!curGun) return;
  const FirstPersonController& walker = curGun->controller();
  Anim().SetBool("isWalking", walker.IsWalking);
  Anim().SetBool("isRunning", walker.IsRunning);
  Anim().SetBool("isQuiet", walker.IsQuiet);
  Anim().SetBool("isJumping", walker.IsJumping);
  Anim().SetBool("firePressed", curGun->firePressed);
  Anim().SetBool("isAimed", curGun->isAimed);
  if (IsAskedToReload()) Anim().SetTrigger("reload");

  // The flag is taken back only after the state test has passed. It then stays false, so further
  // frames spent in the same state do not raise the event again.
  if (HasNearlyPlayed("Lower") && std::exchange(isLoweringGun, false)) onFinishedDisablingAnimation();
  if (HasNearlyPlayed("Raise") && std::exchange(isRaisingGun, false)) onFinishedRaisingAnimation();
}

void PlayerSyncAnimator::OnMessage(std::string_view operation, const std::any&) {
  if (operation == "TriggerRaiseGunAnimation") TriggerRaiseGunAnimation();
}

bool PlayerSyncAnimator::IsAskedToReload() const {
  return Service<Input>().WentDown(Control::R) && Anim().StateName() == "Idle";
}

void PlayerSyncAnimator::UpdateCurrentGun(GunControlAnimator& gun) {
  curGun = gun;
  Anim().SetGraph(gun.properArmsAnimation);
  isRaisingGun = true;
}

void PlayerSyncAnimator::FireTriggered() { Anim().SetTrigger("fireTrigger"); }

void PlayerSyncAnimator::TriggerLowerGunAnimation() {
  Anim().SetTrigger("disable");
  isLoweringGun = true;
}

void PlayerSyncAnimator::TriggerRaiseGunAnimation() { Anim().SetTrigger("enable"); }

bool PlayerSyncAnimator::HasNearlyPlayed(std::string_view state) const {
  return Anim().StateName() == state && Anim().NormalizedTime() >= 0.9f;
}

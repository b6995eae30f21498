// The arms of the sample's animator build: they pass the walker's and the gun's flags to the gun's own graph,
// and report when it has lowered or raised the gun.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Messages.h"

class Animator;
class GunControlAnimator;
class RigidBody;

class PlayerSyncAnimator : public Component, public MessageReceiver {
 public:
  static inline Ref<PlayerSyncAnimator> instance;
  static inline Event<> onFinishedDisablingAnimation;
  static inline Event<> onFinishedRaisingAnimation;

  Ref<RigidBody> rigibody;
  Ref<GunControlAnimator> curGun;
  Ref<Animator> curAnim;
  bool isLoweringGun = false;
  bool isRaisingGun = false;

  Animator& Anim() const { return *curAnim; }
  // R went down in this frame, while the arms are idle.
  bool IsAskedToReload() const;

  void UpdateCurrentGun(GunControlAnimator& gun);
  void FireTriggered();
  void TriggerLowerGunAnimation();
  void TriggerRaiseGunAnimation();

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnMessage(std::string_view operation, const std::any& argument) override;
  bool HasNearlyPlayed(std::string_view state) const;
};

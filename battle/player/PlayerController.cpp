/*
 * Starts the shooter and drives his per-frame work: the walk blend, the exposure clock and the
 * crosshair. The clip is filled and the selected weapon activated before both weapon roots are
 * hidden.
 */
#include "battle/player/PlayerController.h"

#include "core/remote/OstraRemoteConfigManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiImage.h"

void PlayerController::OnStart() {
  ReloadBulletsForWeapon();
  screenPistol = _pistolDot->Get<UiImage>();
  screenSniper = _sniperDot->Get<UiImage>();
  screenSniper2 = _screenImageSniper->Get<UiImage>();
  ActivatedSelectedWeapon();
  Hide(_weaponRoot);
  Hide(_weaponRootLeft);
  if (RedDeadEye) SetPistolPositionForDuel();
  if (HorseBonusLevel) Object().SetParent(_HorseParent.Get());
  Remote().IsTriggerOverrideFor_is_before_eol_level();
}

void PlayerController::OnFrame() {
  // Undoing the body's rotation expresses the velocity in the body's own axes, so flattening drops
  // movement along his up axis rather than the world's.
  const Vec3 ownVelocity = glm::inverse(Object().Rotation()) * _pathAgent->Velocity();
  _animator->SetFloat("Move", glm::length(Flattened(ownVelocity)));
  DamageTimer();
  UpdateCrosshair();
}

void PlayerController::AnimTrigger(std::string_view name) { _animator->SetTrigger(name); }

void PlayerController::CountQuest(const std::string& kind) {
  // Without a quest manager the step is simply not counted.
  if (_dailyQuestManager) _dailyQuestManager->IncreaseQuest(kind);
}

/*
 * Moves a boss fight on as his health falls. Each shot compares his share of health with the
 * thresholds in list order; a threshold reached sends him into hiding at once, but completes only
 * when its listed enemies are dead. Until then later shots repeat the hiding order. Completion may
 * start a delayed routine that turns the camera and moves the player.
 */
#include "battle/roster/HealthBarCheckEvent.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/Points.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "toolkit/health/KRV_Health.h"

void HealthBarCheckEvent::OnStart() { _player->FireEvent.Add(*this, &HealthBarCheckEvent::CheckHealth); }

void HealthBarCheckEvent::CheckHealth() {
  const float share = static_cast<float>(_health->HealthAi()) / static_cast<float>(_health->Max);
  for (int index = 0; index < CountOf(checkHealtEvents); ++index) {
    CheckHealtEvent& threshold = checkHealtEvents[index];
    // At 120 of 200 the share is 0.6, so a threshold of 0.7 is due and one of 0.5 is not; an equal
    // share counts as reached.
    if (threshold.Completed || threshold.FireTime < share) continue;
    SendIntoHiding(threshold);
    // Returns rather than continues, so lower thresholds wait for this one.
    if (!CheckAllEnemyDead(threshold.EnemyController)) return;
    threshold.BeforeMovePlayer();
    if (threshold.PlayerCoverPoint) {
      StartRoutine(CoverPlayerDelay(threshold.PlayerCoverPoint, index, threshold.RotatePlayerCameraAngle));
    }
    threshold.Completed = true;
  }
}

void HealthBarCheckEvent::SendIntoHiding(const CheckHealtEvent& threshold) {
  StateController& brain = *stateController;
  if (!threshold.HidePointMove.empty()) {
    // A list that is not empty needs an entry for each hide point; a shorter one makes at() throw.
    for (size_t i = 0; i < brain.HidePoints.size(); ++i)
      MovePoint(*brain.HidePoints[i], *threshold.HidePointMove.at(i));
  }
  brain.CoverPoint = threshold.CoverPoint;
  if (RunHidePointState) {
    brain.TransitionToState(RunHidePointState);
  } else {
    brain.TransitionToState(threshold.RunHidePointState);
    brain.remainState = threshold.RemainState;
  }
}

bool HealthBarCheckEvent::CheckAllEnemyDead(const std::vector<Ref<EnemyController>>& enemies) const {
  // A rider who came down with his horse is dead with his health untouched.
  const auto isDead = [](const auto& enemy) { return enemy->_health->isDead || enemy->_isDead; };
  return !_CheckAllEnemyDeadOrNot || std::ranges::all_of(enemies, isDead);
}

Routine HealthBarCheckEvent::CoverPlayerDelay(Ref<SceneObject> cover, int index, float yaw) {
  co_await Seconds{MoveDelayForPlayer};
  _player->_playerFollowCameraRoot->SetEuler({0, yaw, 0});
  // If the boss died during the delay, the camera has still turned, but the player stays and
  // AfterMovePlayer is not raised.
  if (_health->isDead) co_return;
  if (SceneObject* coverLeft = _player->_pathAgent->Target()) coverLeft->Root().SetActive(false);
  _player->MoveAnotherPoint(cover);
  checkHealtEvents.at(index).AfterMovePlayer();
}

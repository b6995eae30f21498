// HouseController: the timed battles in which a repaired house is defended.
#include <fmt/core.h>

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/WaveSpawner.h"
#include "core/ads/OstraAdIntegration.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/Timer.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseKeys.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"
#include "toolkit/events/CustomEvent.h"

namespace {

constexpr float kTimeListDelay = 0.5f;
constexpr int kFirstBatch = 5;

}  // namespace

// Limited by the spawners that the house has: if the remote setting asks for 5 battles and there
// are 3 spawners, the answer is 3.
int HouseController::BattlesRequired() const {
  return std::min(Remote().MetaBattleRequiredReturn(HouseCodeForRemoteTimers), CountOf(WaveSpawner));
}

void HouseController::ShowBattleCount() {
  // SpawnIndex is both the number of battles won and the index of the next one, so it can be shown
  // as progress unchanged.
  for (const Ref<UiText>& text : {DefendIndexText, DefendIndexText2}) text->SetText(ToText(SpawnIndex));
  for (const Ref<UiText>& text : {DefendIndexMaxText, DefendIndexMaxText2}) {
    text->SetText(ToText(BattlesRequired()));
  }
}

Routine HouseController::DelayStart() {
  co_await RealSeconds{kTimeListDelay};
  BattleTimerForWave = Remote().HouseBattleTimesReturn(HouseCodeForRemoteTimers);
  // The index is checked against both lists before it is used. With times of 60 and 0, battle 0
  // gets a 60 second clock, while battle 1 and those beyond the list get none.
  const bool timed = SpawnIndex < std::min(CountOf(WaveSpawner), CountOf(BattleTimerForWave)) &&
                     BattleTimerForWave[SpawnIndex] > 0;
  if (timed) BattleTimer->SetReviveTimer(BattleTimerForWave[SpawnIndex]);
  // A battle that the list leaves out has no clock, rather than one that has run out before it begins.
  BattleTimer->SetEnabled(timed);
  BattleTimer->Object().SetActive(timed);
}

// Shared by the video request and the suggestion report, so both carry the same placement name.
std::string HouseController::BattleVideoPlacement() const {
  return "BattleStartRewardedButton : " + ToText(SpawnIndex);
}

void HouseController::CheckWatchAdsOrNotForBattle() {
  _ostraAdIntegration->ShowRewardedVideo(BattleVideoPlacement());
}

void HouseController::GetSuccessRewardedBattleButton() {
  LevelStartEvent->CustomEmitterFunc();
  for (const Ref<SceneObject>& part : {BattleButton2, RewardedButton, ButtonGroup, HouseBarRoot}) Hide(part);
  _ostraAnalytics->SuggestedRewardedAd(BattleVideoPlacement());
}

// Does nothing once SpawnIndex has passed the last spawner. Otherwise it activates the battle's
// spawner and registers it with the level manager before the first enemies are spawned.
void HouseController::SpawnEnemiesForLevel() {
  if (SpawnIndex >= CountOf(WaveSpawner)) return;
  Hide(BattleButtonRoot);
  Hide(OtherButton);

  ::WaveSpawner& spawner = *WaveSpawner[SpawnIndex];
  spawner.Object().SetActive(true);
  _playerController->_enemyLevelManager->AddWaveSpawner(spawner);
  spawner.SpawnEnemyWithNumber(kFirstBatch);

  SendPlayerIntoBattle();
  // Throws if the list has no entry for this battle, so BattleStartEvent needs one for each
  // spawner, as do the lists that SendPlayerIntoBattle reads with at().
  BattleStartEvent.at(SpawnIndex)();
  ReportBattle("MetaBattleStart");
}

void HouseController::SendPlayerIntoBattle() {
  PathAgent& legs = *_playerController->_pathAgent;
  // A battle may leave its start point empty; the player then stays in place, and the follow
  // camera is not shown or turned.
  if (const Ref<SceneObject> start = PlayerSpawnPoints.at(SpawnIndex)) {
    legs.Teleport(start->Position());
    Show(PlayerFollowCamera);
    PlayerFollowCameraRoot->SetEuler(PlayerCameraTurnRotation.at(SpawnIndex));
  }
  // Earlier battles' points are hidden first, leaving at most this battle's point visible.
  for (const Ref<SceneObject>& point : TriggerPointsForWave) Hide(point);
  if (const Ref<SceneObject> point = TriggerPointsForWave.at(SpawnIndex)) {
    Show(point);
    // After the teleport, which would drop the path; and as every walk to a cover goes.
    _playerController->MoveAnotherPoint(point->Child(0));
  }
}

void HouseController::OnTimeUp() {
  PlayerController& player = *_playerController;
  const auto& outlaws = player._enemyLevelManager->_allEnemyList;
  // Time running out has no effect when no enemy is listed, the player is already dead, or the
  // slow-motion last bullet is in flight. The check for an empty list also protects front() below.
  if (outlaws.empty() || player.IsDead || player._slowMotionLastBulletActive) return;
  _uiWindowManager->ShowMessage("Time is up!");
  player.Succumb(outlaws.front()->Object());
}

void HouseController::OnWin() {
  // The increment comes first, so winning battle 0 stores 1. The completion report therefore
  // carries 1, while the start report of the same battle carried 0.
  Preferences::SetInt(HouseKeys::BattlesWon(HouseName), ++SpawnIndex);
  ReportBattle("MetaBattleCompleted");
}

void HouseController::ReportBattle(const std::string& what) {
  _ostraAnalytics->TrackDesignEvent(fmt::format("{}:{}-Battle :{}", what, HouseName, SpawnIndex));
}

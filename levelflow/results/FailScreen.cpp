// UnlockController: the fail screen's revive, skip and restart.
#include <utility>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/Timer.h"
#include "meta/houses/HouseController.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "toolkit/events/CustomEvent.h"

void UnlockController::FailScreenShowNormal() {
  Analytics().SuggestedRewardedAd("Fail-SkipLevel");
  Analytics().SuggestedRewardedAd("Revive");
  if (_playerController->FailLevel) Hide(InGameButtonRoot);
}

void UnlockController::CheckFailWindowForProgress() {
  // Only the value 1 swaps the buttons; with another value both groups keep the state they had.
  if (Remote().ProgressPlayerHealthSystem != 1) return;
  Show(_FailProgressButtons);
  Hide(_FailNormalButtons);
}

void UnlockController::RewardVideoSuccessForRevive() {
  _playerController->Revive();
  Hide(_uiWindowManager->UIScoreGroup);
  Show(InGameButtonRoot);
  ReviveRewardSuccess = true;
  Hide(FailScreenWindow);
  ReviveSuccessEvent->CustomEmitterFunc();
  // The clock below is looked up only for a house battle; elsewhere the revive is complete at this
  // point.
  if (!enemyLevelManager->_IsHouseLevel) return;
  // As a clock of its own, so that running out ends the battle again.
  Timer& battleClock = *GetInScene<HouseController>().BattleTimer;
  battleClock.Restart(battleClock.ReviveTime);
}

void UnlockController::RewardVideoClosedForRevive() { Log::Info("Reward Closed for Revive"); }

void UnlockController::RewardVideoSuccessForSkipLevel() {
  // Shares its flag with Win, so a level already won or skipped is not advanced again, even if the
  // reward arrives twice.
  if (std::exchange(_levelDecided, true)) return;
  Log::Info("Reward Success for Fail-SkipLevel");
  // Reads the flag and clears it in one step. If it was set, the same scene is loaded again and no
  // next level is saved; otherwise the next index is saved before the scene changes.
  if (std::exchange(Remote().IgnorePickLevel, false)) {
    menuController->ReloadCurrentScene();
  } else {
    menuController->SaveForNextIndexWhenWin();
    menuController->NextRandomScene();
  }
  _uiWindowManager->BoosterIncrement();
  _uiWindowManager->PickLevelIncrementFunc();
  // Win shows the hard-level multiplier while this is set, so it must not outlive the skipped
  // level.
  Remote().SelectedPremiumLevel = false;
}

void UnlockController::RewardVideoFailedForSkipLevel() { Log::Info("Reward Closed for Fail-SkipLevel"); }

void UnlockController::CheckFailAds() {
  if (Remote().Fail_is_enable) moneyController->ShowInterstitials("Fail-RestartButton");
}

// The player's side of a win, a fail and a restart, and the health that he carries from level to level.
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "toolkit/health/KRV_Health.h"

namespace {

// The remote progress-health rule. Any other value leaves the health alone.
constexpr int kFullHealthEveryLevel = 0;
constexpr int kHealthCarriesOver = 1;

int HealthRule() { return Remote().ProgressPlayerHealthSystem; }

}  // namespace

void PlayerController::SetHealthForLoad(float health) {
  const int rule = HealthRule();
  if (rule == kFullHealthEveryLevel || rule == kHealthCarriesOver) {
    _health->Max = ToInt(health);
    const bool carried = rule == kHealthCarriesOver && !_levelProgressController->IsThisFirstProgressLevel();
    if (carried) _health->ResetOnStart = false;
    _health->SetHealthAi(carried ? Preferences::GetInt(kHealthKey, _health->Max) : _health->Max);
  }
  _health->UpdateHealthBar();
}

void PlayerController::SuccessLevelCompleted() {
  if (Remote().is_trigger == PlacementMode::kBeforeEndOfLevel)
    _moneyController->ShowInterstitials("BeforeEOL");
  Success = true;
  Hide(_focusButton);
  CountQuest("LevelQuest");
  if (_enemyLevelManager->IsBossLevel) {
    CountQuest("BossQuest");
    CountQuest("KeyQuest");
  }
  if (HealthRule() == kHealthCarriesOver) Preferences::SetInt(kHealthKey, _health->HealthAi());
  _uiWindowManager->BoosterIncrement();
  _uiWindowManager->PickLevelIncrementFunc();
}

void PlayerController::FailLevelFunc() {
  FailLevel = true;
  _uiWindowManager->MoveFailScreen();
  _uiWindowManager->_levelProgressController->FailChangeImage();
}

void PlayerController::FailButtonInFailWindow() {
  // A picked level lies outside the blocks, like a house.
  const bool inBlock = !_enemyLevelManager->_IsHouseLevel &&
                       _menuController->IsLevelScene(_levelProgressController->currentSceneIndex);
  if (HealthRule() == kHealthCarriesOver && inBlock) {
    RestartProgressBlock();
  } else {
    _menuController->ReloadSameScene();
  }
  _moneyController->ShowInterstitials("Fail-Restart");
}

// The level number goes back by as many levels as the scene does, so that the saved position stays whole.
void PlayerController::RestartProgressBlock() {
  SaveLoadManager& saves = *_saveLoadManager;
  const int firstScene =
      std::max(_levelProgressController->GetFirstProgressLevelIndex(), _menuController->sceneStartIndex);
  const int levelsBack = std::max(saves._CurrentSceneIndex - firstScene, 0);
  saves._OutputSceneIndexNumber = std::max(saves._OutputSceneIndexNumber - levelsBack, 1);
  saves._CurrentSceneName = _menuController->LabelOf(saves._OutputSceneIndexNumber);
  saves._CurrentSceneIndex = saves._currentSceneIndex = firstScene;
  saves.SaveData();
  // The very first block has no boss before it, so its first level would not refill him.
  Preferences::Delete(kHealthKey);
  _menuController->LoadBySceneIndex(firstScene);
}

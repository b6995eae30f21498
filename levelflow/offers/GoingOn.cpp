// UnlockController: the way on from a won level.
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"

void UnlockController::UpgradeWindowCheck() { UpgradeWindowContinue(); }

void UnlockController::UpgradeWindowContinue() {
  if (!Remote().IgnorePickLevel) return menuController->NextRandomScene();
  IgnorePickLevelFunc();
  menuController->ReloadCurrentScene();
}

void UnlockController::IgnorePickLevelFunc() { Remote().IgnorePickLevel = false; }

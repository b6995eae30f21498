// UiWindowManager: the way out of a won level, through the chest room when its gate is open.
#include <utility>

#include "battle/roster/EnemyLevelManager.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "meta/houses/HouseController.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/UiButton.h"

namespace {

constexpr int kKeysForChestRoom = 3;
constexpr int kChestRoomExit = 6;

bool ChestRoomAppliesHere() {
  return Remote().keys_distribution_start_level != 0 && Preferences::GetInt("IsBonusLevel") == 0;
}

}  // namespace

void UiWindowManager::GoOn() {
  if (ChestRoomCanOpen()) return ChestRoomTryToOpen();
  NoThanks();
}

void UiWindowManager::NoThanks() {
  if (std::exchange(_leaving, true)) return;
  // A house battle moved no level on, and the next level would be the house again.
  if (_enemyLevelManager->_IsHouseLevel) return GetInScene<HouseController>().ReturnCurrentLevel();
  if (!Remote().IgnorePickLevel) return _menuController->NextRandomScene();
  _unlockController->IgnorePickLevelFunc();
  _menuController->ReloadCurrentScene();
}

void UiWindowManager::ChestRoomIncreaseLevelIndex() {
  if (!ChestRoomAppliesHere()) return;
  const int firstLevel = Remote().keys_distribution_start_level;
  if (LevelNumber() + 1.0 == firstLevel) {
    Preferences::SetInt(OfferKeys::kKeyCanAppear, 1);
    Preferences::SetInt(OfferKeys::kFirstKeyAppeared, 1);
  }
  if (LevelNumber() < firstLevel) return;

  const int counted = Preferences::GetInt(OfferKeys::kLevelsTowardsKey);
  const bool keyDue = counted + 1.0 >= Remote().keys_distribution_frequency;
  Preferences::SetInt(OfferKeys::kLevelsTowardsKey, keyDue ? 0 : counted + 1);
  if (keyDue) Preferences::SetInt(OfferKeys::kKeyCanAppear, 1);
  if (Keys->Value >= kKeysForChestRoom) Preferences::SetInt(OfferKeys::kChestRoomDue, 1);
}

bool UiWindowManager::ChestRoomCanOpen() const {
  return Preferences::GetInt(OfferKeys::kChestRoomDue) == 1 && ChestRoomAppliesHere() && ChestRoomPrefab &&
         Keys->Value >= kKeysForChestRoom;
}

void UiWindowManager::ChestRoomTryToOpen() {
  if (ChestRoomCanOpen() && !std::exchange(_chestRoomOpened, true)) StartRoutine(OpenChestRoom());
}

Routine UiWindowManager::OpenChestRoom() {
  co_await RealSeconds{0.1f};
  Preferences::SetInt(OfferKeys::kChestRoomDue, 0);
  _moneyController->SaveScoreValues();
  _moneyController->UpdateScores();
  SceneObject& room = ChestRoomPrefab->Instantiate(UnderLoadingParent.Get());
  PartAt<UiButton>(room, {kChestRoomExit}).Clicked.Add(*this, &UiWindowManager::NoThanks);
}

void UiWindowManager::ResetChestRoom() {
  using namespace OfferKeys;
  for (const char* key :
       {kKeyCanAppear, kLevelsTowardsKey, kChestRoomDue, kFirstKeyAppeared, kFirstKeyIndex, kCollectedKeys}) {
    Preferences::SetInt(key, 0);
  }
}

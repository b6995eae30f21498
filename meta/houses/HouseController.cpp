// HouseController: how far the house has come, its prizes, and the ways out of it.
#include "meta/houses/HouseController.h"

#include <utility>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "loadout/characters/CharacterManager.h"
#include "meta/houses/HouseKeys.h"
#include "meta/houses/HouseObjectActivator.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

void HouseController::OnWake() {
  const SceneObject& level = GetTagged("LevelPrefab");
  _playerController = level.FindInChildren<PlayerController>();
  menuController = level.FindInChildren<MenuController>();
  // A negative saved count is raised to 0, since SpawnIndex also serves as an index and -1 would
  // point before the first battle.
  SpawnIndex = std::max(Preferences::GetInt(HouseKeys::BattlesWon(HouseName)), 0);
  // Taken at once, so that a way back after a battle, or a visit that began otherwise, leads home.
  _enteredFromHousesPage = std::exchange(Remote().BackToHousesPage, false);
}

void HouseController::OnStart() {
  _moneyController = GetTagged("LevelPrefab").FindInChildren<MoneyController>();
  // The required total has to be counted first: ReturnCompletedCurrentHammer divides by it for the
  // bar and compares with it to decide whether the house is repaired. Both counts rely on the
  // activators having entered the list in their own OnWake.
  ReturnRequiredHammer();
  ReturnCompletedCurrentHammer();
  ShowBattleCount();
  HammerButtonNumberText->SetText("+" + ToText(Remote().meta_hammers_rv_amount));
  StartRoutine(DelayStart());
  SetStarHammerButtonInStart();
  _ostraAnalytics->TrackDesignEvent("BonusRoomEntered:" + HouseName);
  HouseNameText->SetText(HouseName);
}

int HouseController::ReturnRequiredHammer() {
  _totalRequiredHammer = 0;
  for (const auto& object : HouseObjectActivators) _totalRequiredHammer += object->_HammerRequired;
  return _totalRequiredHammer;
}

// Adds up the activators instead of raising a counter, so the same call serves at the start and
// after each hammer. With objects of 5 and 3 hammers that have had 5 and 1, it counts 6 of 8 and
// fills the bar to 0.75.
int HouseController::ReturnCompletedCurrentHammer() {
  CompletedCurrentHammer = 0;
  for (const auto& object : HouseObjectActivators) CompletedCurrentHammer += object->CurrentHammerCount;
  AllObjectsCompleted();
  HouseImageBar->SetFillAmount(static_cast<float>(CompletedCurrentHammer) /
                               static_cast<float>(_totalRequiredHammer));
  return CompletedCurrentHammer;
}

// Runs at the end of each count, also the one at the start of a visit, so a house repaired earlier
// reaches its battles or its prize again without another hammer.
void HouseController::AllObjectsCompleted() {
  if (CompletedCurrentHammer < _totalRequiredHammer) return;
  Preferences::SetInt(HouseKeys::Repaired(HouseName), 1);
  AllHammersCompleted = true;
  CheckBattleButtonResult();
}

// Chooses between the next battle and the prize. With 3 battles required, a SpawnIndex of 0 to 2
// shows the battle button, and 3 goes on to the completed window.
void HouseController::CheckBattleButtonResult() {
  if (!AllHammersCompleted) return;
  Log::Info("BattleTime{}", BattlesRequired());
  const bool battlesRemain = SpawnIndex < BattlesRequired();
  Show(BattleButton, battlesRemain);
  Hide(HouseButtonTipsWindow);
  if (battlesRemain) return;

  Show(BattlesCompletedWindow);
  // The key holds the character's index, so a house that is given another prize character offers
  // that one even to a player who took the former.
  const bool characterTaken =
      Preferences::Has(HouseKeys::CharacterPrizeTaken(HouseName, SelectCharacterIndex));
  if (characterTaken) Hide(PriceImageRoot);
  Log::Info("All Battle Completed");
  Preferences::SetInt(HouseKeys::Defended(HouseName), 1);

  // Both prizes share one button, so a check offers one at most. TakeCharacterPrize writes the key
  // that lets a later check get as far as the stars.
  if (UnlockCharacterAsPrize && !characterTaken) {
    OfferPrize(&HouseController::TakeCharacterPrize);
  } else if (StarPrize && !Preferences::Has(HouseKeys::StarPrizeTaken(HouseName))) {
    OfferPrize(&HouseController::TakeStarPrize);
  }
}

void HouseController::OfferPrize(void (HouseController::*take)()) {
  UnlockPriceButton->Object().SetActive(true);
  // Without this, a handler added earlier would stay beside the new one, and a single tap would
  // run both.
  UnlockPriceButton->Clicked.Clear();
  UnlockPriceButton->Clicked.Add(*this, take);
}

// The stars are saved with the mark that they were taken, so that leaving during their flight loses nothing.
void HouseController::TakeStarPrize() {
  // The number of icons is the animation's own and has no bearing on the amount paid, which is
  // StarPrizeNumber.
  StarPrizeAnimation->Fly(_moneyController->IconOf(MoneyType::Star), StarPrizeAnimation->SpawnNumber, *this,
                          [this] { StarTransferCompleted(); });
  OpenWindowAudio->Play(Object());
  _moneyController->Star->Value += StarPrizeNumber;
  _moneyController->SaveScoreValues();
  Preferences::SetInt(HouseKeys::StarPrizeTaken(HouseName), 1);
  UnlockPriceButton->Object().SetActive(false);
}

// The stars were added at the tap, so the landing refreshes the counter and reports the gain but
// must not add them again.
void HouseController::StarTransferCompleted() {
  _moneyController->UpdateScores();
  _ostraAnalytics->TrackResource(true, "Star", static_cast<float>(StarPrizeNumber), kHouseItem,
                                 "StarPrizeFromBaseHouseBattle", kFlowProgression);
}

void HouseController::TakeCharacterPrize() {
  // The unlock and the selection come before Save, so that both are in place when it runs.
  _characterManager->characterDatas->characterDatas.at(SelectCharacterIndex)->_unlocked = true;
  _characterManager->CharacterSelection(SelectCharacterIndex);
  _characterManager->Save();
  _characterManager->ChangePlayerVisibilityInLevel(SelectCharacterIndex);
  _uiWindowManager->CharacterUnlockWindowOpen(SelectCharacterIndex);
  Preferences::SetInt(HouseKeys::CharacterPrizeTaken(HouseName, SelectCharacterIndex), 1);
  UnlockPriceButton->Object().SetActive(false);
  OpenWindowAudio->Play(Object());
}

// With the key gone, the next check offers the stars again, provided that no character prize
// stands before them.
void HouseController::RemoveStarTakenKey() { Preferences::Delete(HouseKeys::StarPrizeTaken(HouseName)); }

void HouseController::ReturnCurrentLevel() {
  _moneyController->SaveScoreValues();
  menuController->ReloadCurrentScene();
}

void HouseController::LeaveHouse() {
  // OnWake has reset the flag, so it is put back before the scene goes. A house entered in another
  // way writes false here.
  Remote().BackToHousesPage = _enteredFromHousesPage;
  ReturnCurrentLevel();
}

void HouseController::ReturnSameLevel() {
  _moneyController->SaveScoreValues();
  menuController->ReloadSameScene();
}

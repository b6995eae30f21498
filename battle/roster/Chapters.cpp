/*
 * Divides the running level number into chapters of `ChapterNumber` missions, fills the chapter,
 * mission and reward labels, and opens a story window at the start of later chapters.
 * `OpenStoryNextFrame` leads to `ActivateStoryWindow`, which asks `IsStoryDue`, and from then on
 * the window's button is handled by `CheckStoryButton`. The methods here read
 * `CurrentLevelOfEnemy` without setting it, so it has to be up to date before they run.
 */
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/MissionData.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/TypeWriteEffect.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/text/TranslatedText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

constexpr char kStoryShownAtLevel[] = "StoryBool";
constexpr int kPreviousChapterText = 2;  // its place in `_EnemyLevelText`
constexpr Color kBossMissionColor{1, 0, 0, 1};
constexpr float kBossMissionPulse = 1.01f;

}  // namespace

int EnemyLevelManager::LevelNumber() const { return saveLoadManager->_OutputSceneIndexNumber; }

int EnemyLevelManager::ReturnLevelOfEnemies(int value) const {
  // With 5 missions to a chapter, levels 1 to 5 give 1 and level 6 gives (6 - 1) / 5 + 1 = 2. Zero
  // and below give 0.
  return value > 0 ? (value - 1) / ChapterNumber + 1 : 0;
}

int EnemyLevelManager::FindMissionLevelNumber() const {
  // Counts from 1 within the chapter: with 5 missions each, level 7 is in chapter 2 and gives 7 -
  // 5 * 1 = 2, and level 10 gives 5.
  return LevelNumber() - ChapterNumber * (ReturnLevelOfEnemies(LevelNumber()) - 1);
}

void EnemyLevelManager::FindMyLevelByIndex(int /*value*/) const {
  Log::Info("Total Level: {}", FindMissionLevelNumber());
}

void EnemyLevelManager::TestWeapon() const {
  Log::Info("Test Pistol: {}",
            ToText(_weaponManager->ReturnWeaponDamageByName(_weaponManager->SelectedPistolIndex)));
}

void EnemyLevelManager::ShowChapter() const {
  for (int i = 0; i < CountOf(_EnemyLevelText); ++i) {
    ShowNumber(_EnemyLevelText[i], i == kPreviousChapterText ? CurrentLevelOfEnemy - 1 : CurrentLevelOfEnemy);
  }
  ShowNumber(_EnemyLevelNextText, CurrentLevelOfEnemy);
}

void EnemyLevelManager::ShowMission() const {
  if (_missionText) Translate(*_missionText, _levelMissionText);
  if (_missionSprite && _targetImage) _targetImage->sprite = _missionSprite;
  if (IsBossLevel) Show(_rewardTextX2Bonus);
  if (IsBossLevel && _missionText) {
    _missionText->color = kBossMissionColor;
    tween::ScaleFrom(_missionText->Object(), kBossMissionPulse, 1, 1).Looped(kEndless, LoopKind::Yoyo);
  }
  // Without an unlock controller there is no price per kill, and the reward label keeps its text.
  if (!_unlockController) return;
  // Has to come before `KilledManPrice` is read, so that the reward uses the updated price.
  _unlockController->UpdatePrizeValuesFromJsonList();
  ShowNumber(_rewardText, _TotalEnemies * _unlockController->KilledManPrice);
}

Routine EnemyLevelManager::OpenStoryNextFrame() {
  co_await NextFrame{};
  ActivateStoryWindow();
}

bool EnemyLevelManager::IsStoryDue() const {
  // A remainder of 1 marks a chapter's first mission, such as levels 6 and 11 with 5 to a chapter.
  // The first chapter opens without a story.
  const bool opensLaterChapter = LevelNumber() % ChapterNumber == 1 && CurrentLevelOfEnemy != 1;
  // Only the level of the latest story is stored, so retrying that level does not show it again,
  // while an earlier chapter's story can return once a later one has been shown.
  return opensLaterChapter && !_IsHouseLevel && Remote().StoryWindow_is_enable &&
         Preferences::GetInt(kStoryShownAtLevel) != LevelNumber();
}

void EnemyLevelManager::ActivateStoryWindow() {
  if (!MissionDescription || !IsStoryDue()) return;
  // The chapter number is itself the index, so chapter 2 takes the entry at index 2. Past the end
  // of the list the window opens with the picture and texts it already has.
  if (CurrentLevelOfEnemy < CountOf(StoryDatas)) {
    const MissionData& story = *StoryDatas[CurrentLevelOfEnemy];
    StoryImage->sprite = story._sprite;
    StoryTextTitle->SetText(story._title);
    StoryTextTitle2->SetText(story._title);
    StoryTextWriter->StartText(story._Description);
  }
  // Clearing first keeps a second opening from stacking a handler, which would run twice for one
  // press. It also drops every other listener of this button.
  _CloseStoryWindowButton->Clicked.Clear();
  _CloseStoryWindowButton->Clicked.Add(*this, &EnemyLevelManager::CheckStoryButton);
  MissionDescription->SetActive(true);
  MissionVisibleValue->ChangeValue(true);
  // Stored on opening rather than on closing, so a story left halfway still counts as shown.
  Preferences::SetInt(kStoryShownAtLevel, LevelNumber());
}

void EnemyLevelManager::CheckStoryButton() {
  _ButtonClickSound->Play(Object());
  // While `CancelAnim` is unset, a press goes to the text writer and the window stays open; a
  // press made once it is set closes the window.
  if (StoryTextWriter->CancelAnim) {
    _uiWindowManager->StoryWindow->SetActive(false);
  } else {
    StoryTextWriter->CancelAnimFunc();
  }
}

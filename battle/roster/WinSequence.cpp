/*
 * Plays the end of a won level as two routines running side by side, one for the three completion
 * stages and one for the music. WinScreenStoryPictures silences the music, opens the boss windows
 * if needed and starts both. A boss level holds back the first stage and the music equally, so his
 * ceremony runs without menu music.
 */
#include "battle/roster/EnemyLevelManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/Visibility.h"
#include "toolkit/audio/KRVMusicManager.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// Seconds.
constexpr float kFirstStageDelay = 2;
constexpr float kSecondStageDelay = 0.5f;
constexpr float kThirdStageDelay = 1;
constexpr float kMusicDelay = 0.5f;
constexpr float kBossCeremony = 5;

void RaiseStage(CustomEvent& privateRelay, CustomEvent& publicRelay) {
  privateRelay.CustomEmitterFunc();
  publicRelay.CustomEmitterFunc();
}

}  // namespace

void EnemyLevelManager::WinScreenStoryPictures() {
  _uiWindowManager->KrvMusicManager1->StopAllMusic();
  _uiWindowManager->KrvMusicManager2->StopMusicWithPitch(0);
  if (IsBossLevel) {
    _uiWindowManager->CreateDefeatWindow();
    _uiWindowManager->BossWinScreen();
  }
  StartRoutine(RaiseWinStages(IsBossLevel ? kBossCeremony : kFirstStageDelay));
  StartRoutine(RestartMenuMusic(IsBossLevel ? kBossCeremony : kMusicDelay));
  if (IsBossLevel) _BossDefeatedSound->Play(Object());
}

// The delays add up: the stages come at 2, 2.5 and 3.5 seconds, or at 5, 5.5 and 6.5 after a boss.
Routine EnemyLevelManager::RaiseWinStages(float firstDelay) {
  co_await Seconds{firstDelay};
  // Reads IsBossLevel again after the wait, so the flag must not change meanwhile.
  if (IsBossLevel) Hide(_uiWindowManager->BossDefeatWindowClone);
  RaiseStage(*LevelCompleted01Private, *LevelCompleted01Public);
  _uiWindowManager->MoveWinScreen();
  co_await Seconds{kSecondStageDelay};
  RaiseStage(*LevelCompleted02Private, *LevelCompleted02Public);
  co_await Seconds{kThirdStageDelay};
  RaiseStage(*LevelCompleted03Private, *LevelCompleted03Public);
}

Routine EnemyLevelManager::RestartMenuMusic(float delay) {
  co_await Seconds{delay};
  _uiWindowManager->KrvMusicManager1->PlayAllMusic();
  _uiWindowManager->KrvMusicManager1->PlayMusic(0);
}

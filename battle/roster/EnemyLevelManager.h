// The battle roster of a level. It gives the enemies the strength of the chapter, keeps the list of the
// living, does the bookkeeping of every death, runs the win sequence and shows the chapter's story card.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/events/CustomEvent.h"
#include "toolkit/values/SharedValues.h"

class Animator;
class EnemyController;
class KRV_AudioEvent;
class MissionData;
class PlayerController;
class SaveLoadManager;
class Sprite;
class TypeWriteEffect;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class UnlockController;
class WaveSpawner;
class WeaponManager;

// Its event comes a second after its last member has died and every earlier group is empty.
struct EnemyGroupCheck {
  std::vector<Ref<EnemyController>> _EnemyGroup;
  Event<> AllGroupDead;
};

struct EnemyKillEvents {
  int KillNumber = 0;
  Event<> KilledEnemyEarly;  // at that kill
  Event<> KilledEnemy;       // a second later
};

class EnemyLevelManager : public Component {
 public:
  // The list of the living (EnemyLevelManager.cpp).
  void AddEnemy(EnemyController& enemy);
  void RemoveEnemy(EnemyController& enemy);
  // For a spawner that is activated during the level.
  void AddWaveSpawner(WaveSpawner& spawner);
  void ExcludedEnemiesFromTotal();
  // Sizes the first boss anew, healing him.
  void CheckWhenWeaponSwitchAndSetBossHealth();
  void AllEnemiesSlowMotionActive();
  void AllEnemiesSlowMotionDisable();
  void ChangeAllAnimationSpeed();
  // One bottle of the shooting tutorial.
  void ShotBottles();

  // Chapters and what is shown of them (Chapters.cpp).
  int ReturnLevelOfEnemies(int value) const;
  // The level's number within its chapter, from 1.
  int FindMissionLevelNumber() const;
  void FindMyLevelByIndex(int value) const;
  void TestWeapon() const;
  void ActivateStoryWindow();
  // The first press completes the text, the second closes the card.
  void CheckStoryButton();

  // The three level-completed stages and the music (WinSequence.cpp).
  void WinScreenStoryPictures();

  std::string _levelMissionText;  // a term
  Ref<Sprite> _missionSprite;
  float _delaySuccess = 0;  // seconds of real time before AllEnemiesDeadLate
  int _TotalEnemies = 0;
  int _RemovedEnemies = 0;  // taken off the total at the start step
  int _currentKilled = 0;
  int ChapterNumberAndroid = 12;  // levels in a chapter
  int ChapterNumberIOS = 6;
  int ChapterNumber = 0;         // the one in use
  int _IndicatorMinEnemies = 2;  // the living are marked while they are fewer than this
  int _BossHealthMultiplier = 20;
  int _EnemyHealthMultiplier = 30;
  bool IsBossLevel = false;
  bool _GroupIndicatorActive = false;
  bool _IsHouseLevel = false;
  std::string BossName;
  Ref<SceneObject> BossCamera;
  Ref<KRV_AudioEvent> _BossStartSound;
  std::vector<Ref<EnemyController>> _ExcludedEnemyList;
  std::vector<Ref<EnemyController>> _allEnemyList;  // the living, in the order they were registered
  std::vector<Ref<Animator>> AllAnimators;
  std::vector<Ref<WaveSpawner>> _waveSpawner;

  Ref<SceneObject> _player;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<UnlockController> _unlockController;
  Ref<PlayerController> _playerController;
  Ref<WeaponManager> _weaponManager;

  Ref<CustomEvent> LevelCompleted01Private, LevelCompleted02Private, LevelCompleted03Private;
  Ref<CustomEvent> LevelCompleted01Public, LevelCompleted02Public, LevelCompleted03Public;
  Event<> AllEnemiesDead;
  Event<> AllEnemiesDeadLate;
  Event<> TutorialCompleted;
  std::vector<EnemyGroupCheck> _enemyGroupChecks;
  std::vector<EnemyKillEvents> _enemyKillEvents;

  // Every display is optional.
  Ref<UiText> _missionText;
  Ref<UiImage> _targetImage;
  Ref<UiText> _rewardText;
  Ref<SceneObject> _rewardTextX2Bonus;
  Ref<UiText> _TotalEnemyText;
  Ref<UiText> _CurrentEnemyText;
  std::vector<Ref<UiText>> _EnemyLevelText;  // the chapter; the third shows the chapter before
  Ref<UiText> _EnemyLevelNextText;
  Ref<SceneObject> _CompletedTickImage;
  Ref<SaveLoadManager> saveLoadManager;

  // The story card.
  Ref<SceneObject> MissionDescription;
  Ref<SceneObject> EnemyLevelIncreaseWindow;
  Ref<KRVBoolVariables> MissionVisibleValue;
  Ref<SceneObject> _indicatorEnemy;
  std::vector<Ref<MissionData>> StoryDatas;  // by chapter, so the first two are never shown
  Ref<UiImage> StoryImage;
  Ref<UiText> StoryTextTitle, StoryTextTitle2, StoryTextDescription;
  Ref<TypeWriteEffect> StoryTextWriter;
  Ref<UiButton> _CloseStoryWindowButton;
  Ref<KRVBoolVariables> StoryBool;

  Ref<KRV_AudioEvent> _BossDefeatedSound;
  Ref<KRV_AudioEvent> _ButtonClickSound;

  int CurrentLevelOfEnemy = 0;  // the chapter, from 1
  int CacheTotalEnemies = 0;    // the total as shown
  int TotalWaves = 0;           // how many the spawners send in all
  float BreakBottles = 0;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void AddToTotal(int enemies);
  void SizeBoss(EnemyController& boss, bool logDamage) const;
  void CheckGroups();
  void CheckKillEvents();
  void MarkLastEnemies() const;
  void SetAnimationSpeedOfAll(float speed) const;
  Routine RaiseLater(Event<> event);
  Routine RaiseAllDeadLate();

  static void ShowNumber(Ref<UiText> text, int number);
  int LevelNumber() const;
  void ShowChapter() const;
  void ShowMission() const;
  bool IsStoryDue() const;
  Routine OpenStoryNextFrame();

  Routine RaiseWinStages(float firstDelay);
  Routine RestartMenuMusic(float delay);
};

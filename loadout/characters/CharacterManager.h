// The playable characters in a level scene. It loads and saves their progress, hands the selected one's stats
// to the player, and performs upgrades. The character assets outlive it and keep what it wrote.
#pragma once

#include "loadout/characters/CharacterData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class CharacterButtonCreater;
class CharacterPreview;
class CharacterSettings;
class MoneyController;
class PlayerController;

class CharacterManager : public Component {
 public:
  // The save.

  void Load();
  void Save();
  // Leaves the health and the two ratings.
  void DeleteAllData();
  void GetRemoteParameters();

  // The selection.

  CharacterData& Character(int index) const { return *characterDatas->characterDatas.at(index); }
  int CharacterCount() const;
  // -1 when none is selected.
  int GetSelectedCharacterIndex() const { return characterDatas->SelectedIndex(); }
  // Null when none is selected.
  CharacterData* SelectedCharacter() const;
  // Does not ask whether the character is owned.
  void CharacterSelection(int index);

  // The player's stats.

  void SetReloadSpeedPlayer();
  void SetAimSpeedPlayer();
  void SetHealthPlayer();
  void SetPlayerSettingsWhenLevelStart();
  // Seconds, before any skill.
  float CalculateReloadSpeed(int level) const;
  float CalculateAimSpeed(int level) const;
  // The stat-upgrade screen's speeds, which divide the times of every character; 1 is untrained.
  void SetReloadTraining(float speed);
  void SetAimTraining(float speed);

  // Upgrades.

  void IncreaseLevel(bool FreeUpdate);
  void UpdatePlayerStatsWhenLevelIncrease(const CharacterData& character);
  // Turns a stored "Life" level of the stat-upgrade screen into the first character's progress.
  void RecoveryHealthSystem();
  int CalculateRecoveryHealth(int level) const;
  float CalculateRecoveryAim(int level) const;
  float CalculateRecoveryReload(int level) const;
  void TestRecoveryHealth(int level) const;

  // The models.

  void PreviewHero();
  void PreviewHeroByIndex(int index);
  void ChangePlayerVisibilityInLevel(int index);

  Ref<CharacterDatas> characterDatas;
  Ref<CharacterButtonCreater> _characterButtonCreater;
  Ref<CharacterSettings> _characterSettings;
  Ref<CharacterPreview> _characterPreview;
  Ref<PlayerController> _playerController;
  int _maxLevelIndex = 5;  // pips in a level, which takes one upgrade fewer
  // What one upgrade adds.
  int IncreaseLevelPrice = 10;
  int IncreaseHealth = 0;
  float IncreaseAimSpeed = 0;
  float IncreaseReloadSpeed = 0;
  Ref<MoneyController> _moneyController;
  // Seconds at level 0, and the seconds that each level saves.
  float baseReloadSpeed = 3;
  float reloadSpeedDecreasePerLevel = 0.05f;
  float baseAimSpeed = 0.3f;
  float aimSpeedIncreasePerLevel = 0.01f;
  int _gameCurrency = 0;
  Event<> CharacterIncreaseNewLevel;
  Event<> NoMoney;
  Event<> SelectionChanged;

 private:
  void OnWake() override { Load(); }
  void OnEnable() override;
  void OnStart() override;

  void MarkSelected(int index);
  bool PayForUpgrade(const CharacterData& character);
  void RaiseLevel(CharacterData& character);

  float _reloadTraining = 1;
  float _aimTraining = 1;
};

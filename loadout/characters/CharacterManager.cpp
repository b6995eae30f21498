/*
 * Keeps the characters' progress in the shared assets and in Preferences, and turns the selected
 * character's into the player's stats. Waking loads the save; starting applies the stats, converts
 * a stored "Life" level and reads the remote price step. IncreaseLevel takes the payment, raises
 * the asset's values, updates the player and the list, and saves. Reload and aim times are worked
 * out afresh from level, training and, for the reload, skill, so their setters can be called again
 * without the bonuses piling up.
 */
#include "loadout/characters/CharacterManager.h"

#include <algorithm>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "loadout/characters/CharacterButtonCreater.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/characters/CharacterSettings.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Preferences.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr char kLifeKey[] = "Life";
constexpr float kShortestReload = 0.1f;
constexpr float kShortestAim = 0.05f;

// A "Life" level is worth this many upgrades, on top of these starting values.
constexpr int kUpgradesPerLife = 5;
constexpr int kHealthBeforeLife = 25;
constexpr float kRatingBeforeLife = 2;

// Saturates, since a damaged save may hold anything.
int Sum(int a, int b) { return ToInt(static_cast<double>(a) + b); }

int FullHealthOf(const CharacterData& character) {
  return Sum(character._health, character._BonusHealthSkill);
}

// Each read offers the asset's present value as the default. The count helper also falls back on
// it when the stored number is below the least allowed: a stored health of 0 leaves the asset's
// health, since the least is 1.
void LoadCharacter(CharacterData& hero) {
  const auto count = [&](const char* suffix, int current, int least) {
    const int stored = Preferences::GetInt(hero.name + suffix, current);
    return stored < least ? current : stored;
  };
  hero._level = count("Level", hero._level, 0);
  hero._levelIndex = count("LevelIndex", hero._levelIndex, 0);
  hero._selected = Preferences::GetInt(hero.name + "Selected", hero._selected) == 1;
  hero._unlocked = Preferences::GetInt(hero.name + "Unlocked", hero._unlocked) == 1;
  hero._health = count("Health", hero._health, 1);
  hero._aimSpeed = Preferences::GetFloat(hero.name + "AimSpeed", hero._aimSpeed);
  hero._reloadSpeed = Preferences::GetFloat(hero.name + "ReloadSpeed", hero._reloadSpeed);
  hero._UpdatePrice = count("Price", hero._UpdatePrice, 0);
}

void SaveCharacter(const CharacterData& hero) {
  Preferences::SetInt(hero.name + "Level", hero._level);
  Preferences::SetInt(hero.name + "LevelIndex", hero._levelIndex);
  Preferences::SetInt(hero.name + "Selected", hero._selected);
  Preferences::SetInt(hero.name + "Unlocked", hero._unlocked);
  Preferences::SetInt(hero.name + "Health", hero._health);
  Preferences::SetFloat(hero.name + "AimSpeed", hero._aimSpeed);
  Preferences::SetFloat(hero.name + "ReloadSpeed", hero._reloadSpeed);
  Preferences::SetInt(hero.name + "Price", hero._UpdatePrice);
}

}  // namespace

void CharacterManager::OnEnable() {
  RemoteSettings::WhenInitialized(*this, [this] {
    // The callback may come after this was switched off, when it must change nothing; OnStart
    // reads the parameters as well.
    if (ActiveAndEnabled()) GetRemoteParameters();
  });
}

void CharacterManager::OnStart() {
  SetPlayerSettingsWhenLevelStart();
  RecoveryHealthSystem();
  GetRemoteParameters();
}

void CharacterManager::GetRemoteParameters() {
  IncreaseLevelPrice = Remote().character_upgrade_price_increase;
}

// With none selected, -1 becomes 0 and the first character is taken; with several, the first of
// them wins.
void CharacterManager::Load() {
  for (const Ref<CharacterData>& character : characterDatas->characterDatas) LoadCharacter(*character);
  // Exactly one is selected, whatever the save says.
  MarkSelected(std::max(GetSelectedCharacterIndex(), 0));
}

void CharacterManager::Save() {
  for (const Ref<CharacterData>& character : characterDatas->characterDatas) SaveCharacter(*character);
}

void CharacterManager::DeleteAllData() {
  for (const Ref<CharacterData>& character : characterDatas->characterDatas) {
    for (const char* suffix : {"Level", "LevelIndex", "Selected", "Unlocked", "Price"}) {
      Preferences::Delete(character->name + suffix);
    }
  }
}

int CharacterManager::CharacterCount() const { return CountOf(characterDatas->characterDatas); }

CharacterData* CharacterManager::SelectedCharacter() const {
  const int index = GetSelectedCharacterIndex();
  return index < 0 ? nullptr : &Character(index);
}

void CharacterManager::MarkSelected(int index) {
  for (int i = 0; i < CharacterCount(); ++i) Character(i)._selected = i == index;
}

// Ignores an index out of range. The event comes last, so that listeners find the mark, the
// player's stats and the save already up to date.
void CharacterManager::CharacterSelection(int index) {
  if (index < 0 || index >= CharacterCount()) return;
  MarkSelected(index);
  SetPlayerSettingsWhenLevelStart();
  Save();
  SelectionChanged();
}

// By the defaults, level 10 takes 3 - 0.05 * 10 = 2.5 s, and the floor of 0.1 s is met at level
// 58.
float CharacterManager::CalculateReloadSpeed(int level) const {
  return std::max(baseReloadSpeed - reloadSpeedDecreasePerLevel * level, kShortestReload);
}

float CharacterManager::CalculateAimSpeed(int level) const {
  return std::max(baseAimSpeed - aimSpeedIncreasePerLevel * level, kShortestAim);
}

void CharacterManager::SetReloadSpeedPlayer() {
  const CharacterData* hero = SelectedCharacter();
  if (!hero) return;
  // A skill of 0 counts as 1, so it never divides by zero. 2.5 s with a skill of 2 and a training
  // of 1.25 gives 1 s. The floor applies before these divisions, so the result can be shorter.
  _playerController->_reloadSpeed =
      CalculateReloadSpeed(hero->_level) / std::max(hero->_BonusReloadSpeedSkill, 1) / _reloadTraining;
}

void CharacterManager::SetAimSpeedPlayer() {
  const CharacterData* hero = SelectedCharacter();
  if (hero) _playerController->SetAimSpeed(CalculateAimSpeed(hero->_level) / _aimTraining);
}

void CharacterManager::SetHealthPlayer() {
  if (const CharacterData* hero = SelectedCharacter())
    _playerController->SetHealthForLoad(FullHealthOf(*hero));
}

void CharacterManager::SetPlayerSettingsWhenLevelStart() {
  SetReloadSpeedPlayer();
  SetAimSpeedPlayer();
  SetHealthPlayer();
}

// The speed is kept, so later changes of level or character still count it. It must not be 0, as
// it is a divisor.
void CharacterManager::SetReloadTraining(float speed) {
  _reloadTraining = speed;
  SetReloadSpeedPlayer();
}

void CharacterManager::SetAimTraining(float speed) {
  _aimTraining = speed;
  SetAimSpeedPlayer();
}

void CharacterManager::IncreaseLevel(bool FreeUpdate) {
  CharacterData* hero = SelectedCharacter();
  // Payment is tried last in the condition, so no money goes without a selected character, and a
  // free upgrade never asks for it.
  if (!hero || (!FreeUpdate && !PayForUpgrade(*hero))) return;

  hero->_levelIndex = Sum(hero->_levelIndex, 1);
  hero->_UpdatePrice = std::max(Sum(hero->_UpdatePrice, IncreaseLevelPrice), 0);
  hero->_health = Sum(hero->_health, IncreaseHealth);
  hero->_reloadSpeed += IncreaseReloadSpeed;
  hero->_aimSpeed += IncreaseAimSpeed;
  // Called while _levelIndex still holds the full count, before RaiseLevel resets it.
  if (_characterSettings) _characterSettings->SuccessUpgrade();
  if (hero->_levelIndex >= _maxLevelIndex) RaiseLevel(*hero);

  UpdatePlayerStatsWhenLevelIncrease(*hero);
  if (_characterButtonCreater) _characterButtonCreater->UpdateCharacterUI(GetSelectedCharacterIndex());
  Save();
}

bool CharacterManager::PayForUpgrade(const CharacterData& character) {
  MoneyController& hub = *_moneyController;
  if (hub.Money->Value < character._UpdatePrice) {
    NoMoney();
    if (_characterSettings) _characterSettings->FailUpgrade();
    return false;
  }
  hub.Money->DecreaseValue(character._UpdatePrice);
  hub._OstraAnalytics->TrackResource(false, "Money", character._UpdatePrice, "Character",
                                     character._characterName, kFlowOther);
  hub.UpdateScores();
  hub.SaveScoreValues();
  return true;
}

// Listeners of CharacterIncreaseNewLevel see the new level with _levelIndex at 0. It then becomes
// 1, so with _maxLevelIndex at 5 the next level takes four upgrades: 2, 3, 4, 5.
void CharacterManager::RaiseLevel(CharacterData& character) {
  character._level = Sum(character._level, 1);
  character._levelIndex = 0;
  CharacterIncreaseNewLevel();
  character._levelIndex = 1;
  if (_characterSettings) _characterSettings->LevelUpEffect();
}

// Pass the selected character: the health comes from the argument, but the reload and aim times
// from the selection.
void CharacterManager::UpdatePlayerStatsWhenLevelIncrease(const CharacterData& character) {
  KRV_Health& health = *_playerController->_health;
  health.Max = FullHealthOf(character);
  if (Remote().ProgressPlayerHealthSystem == 0) health.SetHealthAi(health.Max);
  health.UpdateHealthBar();
  SetReloadSpeedPlayer();
  SetAimSpeedPlayer();
}

// Worked out in double, so a large level cannot overflow before ToInt. Level 3 with an
// IncreaseHealth of 10 gives 5 * 3 * 10 + 25 = 175.
int CharacterManager::CalculateRecoveryHealth(int level) const {
  return ToInt(double{kUpgradesPerLife} * level * IncreaseHealth + kHealthBeforeLife);
}

float CharacterManager::CalculateRecoveryAim(int level) const {
  return IncreaseAimSpeed * kUpgradesPerLife * level + kRatingBeforeLife;
}

float CharacterManager::CalculateRecoveryReload(int level) const {
  return IncreaseReloadSpeed * kUpgradesPerLife * level + kRatingBeforeLife;
}

void CharacterManager::RecoveryHealthSystem() {
  if (!Preferences::Has(kLifeKey)) return;
  // A stored 2 becomes level 3.
  const int level = Sum(Preferences::GetInt(kLifeKey), 1);
  // The key comes back with every stat that is bought, and must not undo the upgrades bought since.
  if (CharacterData& first = Character(0); level > first._level) {
    first._level = level;
    // Each stat keeps the better of the two values, so the conversion lowers none.
    first._health = std::max(first._health, CalculateRecoveryHealth(level));
    first._reloadSpeed = std::max(first._reloadSpeed, CalculateRecoveryReload(level));
    first._aimSpeed = std::max(first._aimSpeed, CalculateRecoveryAim(level));
  }
  Preferences::Delete(kLifeKey);
  Save();
  Log::Info("Recovery Health System");
  // OnStart gave the player his stats before the conversion, so they are handed over again.
  SetPlayerSettingsWhenLevelStart();
}

void CharacterManager::TestRecoveryHealth(int level) const {
  Log::Info("TestRecoveryHealth : {}", CalculateRecoveryHealth(level));
  Log::Info("TestRecoveryAim : {}", CalculateRecoveryAim(level));
  Log::Info("TestRecoveryReload : {}", CalculateRecoveryReload(level));
}

void CharacterManager::PreviewHero() { _characterPreview->Object().SetActive(true); }

// The index is that of the character, which his body model shares.
void CharacterManager::PreviewHeroByIndex(int index) {
  PreviewHero();
  _characterPreview->ShowPreview(index);
  _characterPreview->CreateHatsPreview();
}

void CharacterManager::ChangePlayerVisibilityInLevel(int index) {
  _characterPreview->ShowPlayer(index);
  _characterPreview->CreateHatsPlayer();
}

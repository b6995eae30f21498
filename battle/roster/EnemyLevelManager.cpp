/*
 * Keeps the count of a battle's enemies and turns their deaths into events. Waking fixes the
 * chapter's level first, because AddEnemy derives health and damage from it, then counts the
 * placed enemies together with the spawners' limits and registers the placed ones. Later arrivals
 * come in through AddEnemy and deaths through RemoveEnemy, which lets the spawners refill the
 * roster before it looks for cleared groups, kill counts and an empty list. Changes to the total
 * go through AddToTotal, which keeps both counters and the text in step.
 */
#include "battle/roster/EnemyLevelManager.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/WaveSpawner.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiText.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kEventDelay = 1;   // seconds before a group's or a kill count's event
constexpr int kHitsPerHealth = 3;  // an enemy's shot does this share of his own health
constexpr float kSlowMotionSpeed = 0.01f;
constexpr float kTutorialBottles = 5;

void SetFullHealth(KRV_Health& health, int max) {
  health.Max = max;
  health.SetHealthAi(max);
}

}  // namespace

void EnemyLevelManager::OnWake() {
  ChapterNumber = ChapterNumberAndroid;
  const std::vector<SceneObject*> placed = FindAllTagged("Enemy");
  CurrentLevelOfEnemy = ReturnLevelOfEnemies(LevelNumber());
  const std::vector<WaveSpawner*> spawners = FindAllInScene<WaveSpawner>();
  // Held in the reverse of the order found, so after a death RemoveEnemy asks the last one found
  // first.
  _waveSpawner.assign(spawners.rbegin(), spawners.rend());
  ShowChapter();

  TotalWaves = _TotalEnemies = CacheTotalEnemies = 0;
  for (const WaveSpawner* spawner : spawners) TotalWaves += spawner->EnemySpawnLimit;
  // Spawned enemies are counted in advance: 4 placed and two spawners with limits of 5 and 3 give
  // 12. AddEnemy therefore leaves the total alone.
  AddToTotal(CountOf(placed) + TotalWaves);

  for (SceneObject* object : placed) {
    auto& enemy = object->Get<EnemyController>();
    AddEnemy(enemy);
    if (!enemy._player) enemy._player = _player;
  }
  ShowMission();
}

void EnemyLevelManager::OnEnable() {
  WeaponManager::OnWeaponSwitch.Add(*this, &EnemyLevelManager::CheckWhenWeaponSwitchAndSetBossHealth);
}

void EnemyLevelManager::OnDisable() { WeaponManager::OnWeaponSwitch.Remove(*this); }

void EnemyLevelManager::OnStart() {
  ExcludedEnemiesFromTotal();
  StartRoutine(OpenStoryNextFrame());
}

// The number subtracted is independent of the list's length. Excluded enemies keep the strength
// AddEnemy gave them but no longer hold back the win. A second call would subtract again.
void EnemyLevelManager::ExcludedEnemiesFromTotal() {
  AddToTotal(-_RemovedEnemies);
  for (const Ref<EnemyController>& enemy : _ExcludedEnemyList) std::erase(_allEnemyList, enemy);
}

void EnemyLevelManager::AddToTotal(int enemies) {
  _TotalEnemies += enemies;
  CacheTotalEnemies += enemies;
  ShowNumber(_TotalEnemyText, CacheTotalEnemies);
}

// Call it before the spawner sends anyone: each spawn lowers the limit, so 5 with 2 already sent
// would add only 3.
void EnemyLevelManager::AddWaveSpawner(WaveSpawner& spawner) {
  _waveSpawner.emplace_back(spawner);
  TotalWaves += spawner.EnemySpawnLimit;
  AddToTotal(spawner.EnemySpawnLimit);
}

void EnemyLevelManager::AddEnemy(EnemyController& enemy) {
  _allEnemyList.emplace_back(enemy);
  enemy._enemyLevelManager = this;
  if (enemy._boss) {
    SizeBoss(enemy, true);
    if (StoryBool) StoryBool->ChangeValue(false);
  } else {
    SetFullHealth(*enemy._health, _EnemyHealthMultiplier * CurrentLevelOfEnemy);
  }
  // Multiplies before dividing, in whole numbers: chapter 2 with a multiplier of 30 gives 60
  // health and 60 / 3 = 20 damage.
  enemy._damage = CurrentLevelOfEnemy * _EnemyHealthMultiplier / kHitsPerHealth;
}

// The rifle is handled last, so its damage decides when both kinds are carried; with neither, the
// health stays as it was. A weapon damage of 15 with a multiplier of 20 gives 300.
void EnemyLevelManager::SizeBoss(EnemyController& boss, bool logDamage) const {
  const auto sizeFor = [&](const std::string& weaponName) {
    const int damage = ToInt(_weaponManager->ReturnWeaponDamageByName(weaponName));
    SetFullHealth(*boss._health, _BossHealthMultiplier * damage);
    return damage;
  };
  if (_playerController->_pistol || _playerController->_doublePistol) {
    const int damage = sizeFor(_weaponManager->SelectedPistolIndex);
    Log::Info("pistol boss{}", logDamage ? ToText(damage) : "");
  }
  if (_playerController->_Rifle) {
    sizeFor(_weaponManager->SelectedRifleIndex);
    Log::Info("Sniper boss");
  }
}

void EnemyLevelManager::CheckWhenWeaponSwitchAndSetBossHealth() {
  const auto boss = std::ranges::find_if(_allEnemyList, [](const auto& enemy) { return enemy->_boss; });
  if (boss != _allEnemyList.end()) SizeBoss(**boss, false);
}

void EnemyLevelManager::RemoveEnemy(EnemyController& enemy) {
  std::erase(_allEnemyList, Ref{enemy});
  ShowNumber(_CurrentEnemyText, ++_currentKilled);
  // Each spawner frees the dead enemy's slot before its attempt, so that slot can be refilled at
  // once. A new arrival joins the list through AddEnemy, which is why the test for an empty list
  // has to come after this loop.
  for (const Ref<WaveSpawner>& spawner : _waveSpawner) {
    spawner->EnemyDead(enemy);
    spawner->SpawnEnemies();
  }
  CheckGroups();
  CheckKillEvents();
  MarkLastEnemies();
  if (!_allEnemyList.empty()) return;
  AllEnemiesDead();
  StartRoutine(RaiseAllDeadLate());
}

// Relies on _isDead being set before RemoveEnemy is called. If the second group dies out first,
// its members stay listed until the first group is empty; then one pass clears both and starts
// both events. A group emptied earlier has nobody left to erase, so its event does not come again.
void EnemyLevelManager::CheckGroups() {
  for (EnemyGroupCheck& group : _enemyGroupChecks) {
    const size_t fallen =
        std::erase_if(group._EnemyGroup, [](const auto& member) { return member->_isDead; });
    if (!group._EnemyGroup.empty()) return;
    if (fallen > 0) StartRoutine(RaiseLater(group.AllGroupDead));
  }
}

void EnemyLevelManager::CheckKillEvents() {
  for (const EnemyKillEvents& trigger : _enemyKillEvents) {
    if (trigger.KillNumber != _currentKilled) continue;
    trigger.KilledEnemyEarly();
    StartRoutine(RaiseLater(trigger.KilledEnemy));
  }
}

void EnemyLevelManager::MarkLastEnemies() const {
  // With a minimum of 2, marking starts when a single enemy is left.
  if (!_GroupIndicatorActive || CountOf(_allEnemyList) >= _IndicatorMinEnemies) return;
  for (const Ref<EnemyController>& enemy : _allEnemyList) enemy->SetIndicatorActive();
}

// Takes the event by value, so the waiting routine does not depend on the list entry it came from.
Routine EnemyLevelManager::RaiseLater(Event<> event) {
  co_await Seconds{kEventDelay};
  event();
}

Routine EnemyLevelManager::RaiseAllDeadLate() {
  co_await RealSeconds{_delaySuccess};
  if (!_allEnemyList.empty()) co_return;  // a house battle sent more meanwhile
  AllEnemiesDeadLate();
  Show(_CompletedTickImage);
}

void EnemyLevelManager::AllEnemiesSlowMotionActive() {
  SetAnimationSpeedOfAll(kSlowMotionSpeed);
  for (const Ref<EnemyController>& enemy : _allEnemyList) {
    const SceneObject& object = enemy->Object();
    for (PathAgent* agent : {object.FindInParents<PathAgent>(), object.FindInChildren<PathAgent>()}) {
      if (agent) agent->SetEnabled(false);
    }
  }
}

void EnemyLevelManager::AllEnemiesSlowMotionDisable() { SetAnimationSpeedOfAll(1); }

// The animator above an enemy is his horse's.
void EnemyLevelManager::SetAnimationSpeedOfAll(float speed) const {
  for (const Ref<EnemyController>& enemy : _allEnemyList) {
    const SceneObject& object = enemy->Object();
    for (Animator* animator : {object.FindInParents<Animator>(), object.FindInChildren<Animator>()}) {
      if (animator) animator->speed = speed;
    }
  }
}

void EnemyLevelManager::ChangeAllAnimationSpeed() {
  for (const Ref<Animator>& animator : AllAnimators) animator->speed = 1;
}

void EnemyLevelManager::ShotBottles() {
  ShowNumber(_CurrentEnemyText, ToInt(++BreakBottles));
  // The fifth bottle raises the event, and so does each one after it.
  if (BreakBottles >= kTutorialBottles) TutorialCompleted();
}

void EnemyLevelManager::ShowNumber(Ref<UiText> text, int number) {
  if (text) text->SetText(ToText(number));
}

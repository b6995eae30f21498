#include "content/enemies/Roster.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/enemies/BattleOverlays.h"
#include "content/enemies/EnemyEffects.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"

namespace {

// An ordinary enemy's health in each chapter; his shot takes a third of it. In the first chapter the first
// pistol drops an outlaw with two body shots or one to the head, and it takes eight of his hits to bring down
// a newcomer's 75; later chapters ask for the better guns and heroes that the winnings buy.
constexpr int kEnemyHealthPerChapter = 30;

CustomEvent& AddStageRelay(EnemyLevelManager& roster, const char* name) {
  return roster.Object().AddChild(name).Add<CustomEvent>();
}

}  // namespace

EnemyLevelManager& SetUpRoster(const SceneFrame& frame) {
  auto& player = frame.Manager<PlayerController>();
  auto& roster = frame.Manager<EnemyLevelManager>();
  roster._playerController = player;
  roster._player = player.Object();
  roster._weaponManager = frame.Manager<WeaponManager>();
  roster._uiWindowManager = frame.Manager<UiWindowManager>();
  roster.saveLoadManager = frame.Manager<SaveLoadManager>();
  roster._GroupIndicatorActive = true;
  roster._EnemyHealthMultiplier = kEnemyHealthPerChapter;
  // It sizes a boss by the saved weapon, so it wakes after the weapon manager.
  roster.Object().SetSiblingIndex(roster.Object().Parent()->ChildCount());

  const auto& sounds = frame.catalog.Get<Sounds>();
  roster._BossStartSound = sounds.bossEntrance;
  roster._BossDefeatedSound = sounds.bossDefeated;
  roster._ButtonClickSound = sounds.button;
  roster.LevelCompleted01Public = AddStageRelay(roster, "Stage1");
  roster.LevelCompleted02Public = AddStageRelay(roster, "Stage2");
  roster.LevelCompleted03Public = AddStageRelay(roster, "Stage3");
  AddEnemyEffects(frame, player);
  AddBattleOverlays(frame);
  return roster;
}

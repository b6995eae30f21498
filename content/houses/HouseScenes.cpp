#include "content/houses/HouseScenes.h"

#include <utility>

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/WaveSpawner.h"
#include "content/boosters/BoosterWindow.h"
#include "content/enemies/Roster.h"
#include "content/enemies/Waves.h"
#include "content/houses/HouseFile.h"
#include "content/houses/HouseScreen.h"
#include "content/levels/Scenery.h"
#include "content/offers/OfferWindows.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/LevelLoop.h"
#include "content/screens/Moments.h"
#include "content/wardrobe/Wardrobe.h"
#include "core/flow/MenuController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/timers/TimerDay.h"
#include "meta/houses/HouseController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/UiText.h"

namespace {

constexpr int kViewPriority = 20;  // over the follow camera, while the house is on screen
constexpr float kViewField = 50;
constexpr int kRaiderHealthPerChapter = 30;

// What the house screen looks at. It gives the view back when the battle begins.
void AddView(const SceneFrame& frame, const HouseDescription& house) {
  SceneObject& view = frame.root.AddChild("HouseView", house.viewFrom);
  view.SetLocalRotation(LookRotation(house.viewAt - house.viewFrom));
  view.Add<VirtualCamera>(kViewPriority, kViewField);
  frame.Manager<Moments>().levelStarted.Wire(view, &SceneObject::SetActive, false);
}

// Each battle has a spawner of its own, asleep until the battle begins, and every one of them sends the
// player to the one cover.
void AddBattles(const SceneFrame& frame, const HouseDescription& house, const PlayerRig& rig,
                HouseController& controller) {
  EnemyLevelManager& roster = SetUpRoster(frame);
  roster._IsHouseLevel = true;
  // A defence is timed and brings many men, so its raiders are no stouter than a gunman of the campaign.
  roster._EnemyHealthMultiplier = kRaiderHealthPerChapter;
  roster.AllEnemiesDead.Wire(roster, &EnemyLevelManager::WinScreenStoryPictures);

  SceneObject& battles = frame.root.AddChild("Battles");
  int outfit = 0;
  for (const WaveDescription& battle : house.battles) {
    WaveSpawner& spawner = BuildWave(battles, frame, battle, {.firstOutfit = outfit});
    outfit += battle.count;
    spawner.Object().SetActive(false);
    controller.WaveSpawner.emplace_back(spawner);
    controller.BattleStartEvent.emplace_back().Wire(*rig.controller, &PlayerController::MoveAnotherPoint,
                                                    rig.coverTargets.front());
  }
  controller.TriggerPointsForWave.resize(house.battles.size());
  controller.PlayerSpawnPoints.resize(house.battles.size());
  controller.PlayerCameraTurnRotation.resize(house.battles.size());
  controller._playerController = rig.controller;

  Moments& moments = frame.Manager<Moments>();
  moments.levelStarted.Wire(controller, &HouseController::SpawnEnemiesForLevel);
  moments.levelWon.Wire(controller, &HouseController::OnWin);
  // The free battle comes back a day after it was won.
  moments.levelWon.Wire(*controller.BattleButton->Find<TimerDay>(), &TimerDay::StartTimer);
  controller.LevelStartEvent = frame.Manager<UiWindowManager>().LevelStartEvent;
}

void BuildHouseScene(const Catalog& catalog, const HouseDescription& house) {
  const SceneFrame frame{catalog};
  BuildScenery(frame.root, house.level);
  const PlayerRig rig = BuildPlayerRig(frame, house.level);
  AddWardrobe(frame, rig);
  AddHouseParts(frame, house);
  AddView(frame, house);

  const HomeLayout home{frame};
  AddLevelLoop(frame, home, rig, house.level);
  // The house screen takes the place of the level's home front and its tabs.
  home.front.SetActive(false);
  home.tabs.SetActive(false);
  // A house's battles are no level of the campaign, and its screens bear its name.
  for (const Ref<UiText>& label : std::exchange(frame.Manager<MenuController>().LevelName, {})) {
    label->SetText(house.name);
  }
  HouseController& controller = AddHouseScreen(frame, home, house);
  AddBattleClock(*rig.inGame, controller);
  AddBattles(frame, house, rig, controller);
  AddBoosters(frame);
  AddOfferWindows(frame);
}

}  // namespace

void RegisterHouseScenes(const Catalog& catalog) {
  for (const HouseDescription& house : Houses()) {
    Service<Scenes>().Register("Scenes/" + house.name + ".scene",
                               [&catalog, &house] { BuildHouseScene(catalog, house); });
  }
}

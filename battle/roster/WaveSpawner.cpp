/*
 * Sends enemies from templates into a fixed number of slots. The roster reports each death through
 * EnemyDead and then calls SpawnEnemies, which takes the next template and entrance and looks for
 * a free slot. SpawnInto builds the enemy, registers him with the roster and places him.
 * Templates, entrances, covers and hide points are each dealt out by their own running index.
 */
#include "battle/roster/WaveSpawner.h"

#include "battle/enemy/EnemyController.h"
#include "battle/riders/HorseRiderController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/Points.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/TimedRelays.h"

namespace {

// The element at `index`, which then moves on round the list.
template <class T>
T& TakeInTurn(const std::vector<Ref<T>>& list, int& index) {
  // An empty list throws here, before the remainder below could divide by zero. With three
  // elements the index runs 0, 1, 2, 0.
  T& taken = *list.at(index);
  index = (index + 1) % CountOf(list);
  return taken;
}

// Throws for a template that lacks the part.
template <class T>
T& PartOf(SceneObject& copy) {
  return *Ref<T>{copy.FindInChildren<T>()};
}

}  // namespace

// The number of slots caps how many can live at once: 3 go points, 2 left covers and 1 right cover
// give 6. CurrentEnemySpawn is a copy and does not follow later changes to its slot.
void WaveSpawner::CreateSpawnList() {
  const size_t slots = GoPoint.size() + LeftCoverPoints.size() + RightCoverPoints.size();
  EnemySpawnList.resize(EnemySpawnList.size() + slots);
  for (size_t i = 0; i < GoPoint.size(); ++i) EnemySpawnList[i].GoPoint = GoPoint[i];
  if (slots > 0) CurrentEnemySpawn = EnemySpawnList.back();
}

void WaveSpawner::SpawnEnemyWithNumber(int n) {
  for (int i = 0; i < n; ++i) SpawnEnemies();
}

void WaveSpawner::EnemyDead(EnemyController& enemy) {
  for (::EnemySpawnList& slot : EnemySpawnList) {
    if (slot.Enemy.Get() == &enemy) slot.Enemy = nullptr;
  }
}

void WaveSpawner::SpawnEnemies() {
  if (!SpawnEnemyActive || EnemySpawnLimit <= 0) return;
  // Both take their turn whether or not a slot is free.
  const ObjectTemplate& kind = TakeInTurn(Enemy, destPoint);
  SceneObject& entrance = TakeInTurn(SpawnPoints, SpawnPointDest);
  const auto slot = std::ranges::find_if(EnemySpawnList, [](const auto& each) { return !each.Enemy; });
  if (slot != EnemySpawnList.end()) SpawnInto(*slot, kind, entrance);
}

void WaveSpawner::SpawnInto(::EnemySpawnList& slot, const ObjectTemplate& kind, SceneObject& entrance) {
  SceneObject& copy = kind.Instantiate();
  TempEnemy = copy;
  auto& enemy = PartOf<EnemyController>(copy);
  enemy._player = _player;
  enemyLevelManager->AddEnemy(enemy);

  const auto& brain = PartOf<StateController>(copy);
  // Moves the enemy's own cover object instead of replacing the reference. The place comes from
  // the cover lists' turns, not from the slot, which only records that he is alive.
  MovePoint(*brain.CoverPoint, NextCoverFor(brain));
  if (!HidePoints.empty()) {
    for (const Ref<SceneObject>& point : brain.HidePoints)
      MovePoint(*point, TakeInTurn(HidePoints, HidePointDest));
  }

  slot.Enemy = enemy;
  slot.SpawnPoint = entrance;
  PartOf<PathAgent>(copy).Teleport(entrance.Position());
  // Only a real spawn uses up the limit; an attempt that finds no free slot costs nothing but the
  // turns taken.
  --EnemySpawnLimit;
  StartRoutine(OutlineLater(enemy));
  if (_EnvirenmentParentForHorse) SetOffRider(copy);
}

// Goes by the state the fresh copy is in, so it must run before anything changes that state.
SceneObject& WaveSpawner::NextCoverFor(const StateController& brain) {
  if (brain.currentstate == LeftCoverState) return TakeInTurn(LeftCoverPoints, LeftCoverPointDest);
  if (brain.currentstate == RightCoverState) return TakeInTurn(RightCoverPoints, RightCoverPointDest);
  return TakeInTurn(GoPoint, GoPointDest);
}

void WaveSpawner::SetOffRider(SceneObject& copy) const {
  auto& rider = PartOf<HorseRiderController>(copy);
  rider.ParentToEnvironment = _EnvirenmentParentForHorse;
  PartOf<AudioSource>(copy).Play();
  PartOf<CustomInvokeRepeatEvent>(copy).StartInvoke();
  rider.TurnDegree(_HorseTurnDegree);
}

Routine WaveSpawner::OutlineLater(Ref<EnemyController> enemy) {
  co_await EndOfFrame{};
  // He may have died or been destroyed while the routine waited for the end of the frame.
  if (_ChangeOutlineColor && enemy && !enemy->_isDead) enemy->SetOutline(true, _OutlineColor);
}

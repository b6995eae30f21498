// Reinforcements. After every death the roster has each spawner fill one free slot, until its limit is used
// up.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "toolkit/ai/StateController.h"

class EnemyController;
class EnemyLevelManager;
class ObjectTemplate;

// The slot of one living enemy.
struct EnemySpawnList {
  Ref<EnemyController> Enemy;  // empty while it is free
  Ref<SceneObject> SpawnPoint;
  Ref<SceneObject> GoPoint;
  Ref<SceneObject> HidePoint;
};

class WaveSpawner : public Component {
 public:
  // One slot for every go point and every cover point.
  void CreateSpawnList();
  // One attempt: at most one enemy.
  void SpawnEnemies();
  void SpawnEnemyWithNumber(int n);
  // Frees his slot.
  void EnemyDead(EnemyController& enemy);
  void SetSpawnEnemyActive(bool value) { SpawnEnemyActive = value; }

  Ref<EnemyLevelManager> enemyLevelManager;
  Ref<SceneObject> _player;
  int EnemySpawnLimit = 0;  // spawns left
  bool _ChangeOutlineColor = false;
  Color _OutlineColor;
  std::vector<Ref<SceneObject>> GoPoint;  // for enemies who start in neither cover state
  std::vector<Ref<SceneObject>> HidePoints;
  std::vector<Ref<SceneObject>> SpawnPoints;
  std::vector<Ref<SceneObject>> LeftCoverPoints;
  std::vector<Ref<SceneObject>> RightCoverPoints;
  std::vector<Ref<ObjectTemplate>> Enemy;
  std::vector<::EnemySpawnList> EnemySpawnList;
  Ref<State> LeftCoverState;
  Ref<State> RightCoverState;
  Ref<SceneObject>
      _EnvirenmentParentForHorse;  // when set, the enemies are riders, and are left here when dead
  float _HorseTurnDegree = 0;
  bool SpawnEnemyActive = true;
  ::EnemySpawnList CurrentEnemySpawn;  // the slot made last

  // Each walks round its list.
  int destPoint = 0;
  int SpawnPointDest = 0;
  int GoPointDest = 0;
  int HidePointDest = 0;
  int LeftCoverPointDest = 0;
  int RightCoverPointDest = 0;
  Ref<SceneObject> TempEnemy;  // made last

 private:
  void OnWake() override { CreateSpawnList(); }
  void SpawnInto(::EnemySpawnList& slot, const ObjectTemplate& kind, SceneObject& entrance);
  SceneObject& NextCoverFor(const StateController& brain);
  void SetOffRider(SceneObject& copy) const;
  Routine OutlineLater(Ref<EnemyController> enemy);
};

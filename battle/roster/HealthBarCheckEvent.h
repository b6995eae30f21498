// Watches a boss's health after every shot. At each threshold he runs for new hide points, and once the
// enemies listed for it are dead the player follows to his next cover.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/ai/StateController.h"

class EnemyController;
class KRV_Health;
class PlayerController;

struct CheckHealtEvent {
  float FireTime = 0;                           // the threshold, as a share of the full health
  std::vector<Ref<SceneObject>> HidePointMove;  // empty, or a new place for each of his hide points
  std::vector<Ref<::EnemyController>> EnemyController;
  float RotatePlayerCameraAngle = 0;
  Ref<SceneObject> CoverPoint;
  Ref<SceneObject> PlayerCoverPoint;  // optional
  Ref<State> RunHidePointState;
  Ref<State> RemainState;
  bool Completed = false;
  Event<> BeforeMovePlayer;
  Event<> AfterMovePlayer;
};

class HealthBarCheckEvent : public Component {
 public:
  void CheckHealth();
  bool CheckAllEnemyDead(const std::vector<Ref<EnemyController>>& enemies) const;
  Routine CoverPlayerDelay(Ref<SceneObject> cover, int index, float yaw);

  Ref<KRV_Health> _health;
  Ref<StateController> stateController;
  Ref<State> RunHidePointState;  // when unset, each threshold's own states are used
  Ref<PlayerController> _player;
  float MoveDelayForPlayer = 1;  // seconds
  bool _CheckAllEnemyDeadOrNot = true;
  std::vector<CheckHealtEvent> checkHealtEvents;  // from the highest threshold down

 private:
  void OnStart() override;
  void SendIntoHiding(const CheckHealtEvent& threshold);
};

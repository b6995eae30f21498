// One fight of a level as it stands in the scene.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class EnemyController;
class PlayerController;

// On the object that holds the fight's enemies. Those of a later fight are switched off until it begins.
class StagedFight : public Component {
 public:
  // Sends the player to its cover, unless he has been sent there before.
  void CallPlayer();
  // He is on his way.
  void Begin();

  Ref<PlayerController> player;
  Ref<SceneObject> cover;
  std::vector<Ref<EnemyController>> enemies;  // but for a boss
  Event<> Began;

 private:
  bool _begun = false;
};

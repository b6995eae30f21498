// Gives the player the level's exposure time from the remote list, a second after the scene starts.
#pragma once

#include "platform/scene/Component.h"

class MenuController;
class PlayerController;

class ShootableTimeSetter : public Component {
 public:
  Ref<PlayerController> playerController;
  Ref<MenuController> menuController;

  void LateStart();

 private:
  void OnStart() override;
};

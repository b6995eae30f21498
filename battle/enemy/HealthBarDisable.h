// Shows an enemy's health bar for a while after each hit.
#pragma once

#include "platform/scene/Component.h"

class KRV_Health;

class HealthBarDisable : public Component {
 public:
  // Does nothing for a dead enemy.
  void StartHealth();
  void DisableMe();

  float DisableTime = 3;  // seconds
  Ref<KRV_Health> health;

 private:
  void OnEnable() override { StartHealth(); }
};

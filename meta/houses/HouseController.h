#pragma once

#include <string>

#include "platform/scene/Component.h"

class Timer;

// The one controller of a house scene.
class HouseController : public Component {
 public:
  std::string HouseName;
  Ref<Timer> BattleTimer;
};

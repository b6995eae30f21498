#pragma once

#include "platform/scene/Component.h"

// A reward button's cooldown, which runs on while the game is closed.
class TimerDay : public Component {
 public:
  void StartTimer();
};

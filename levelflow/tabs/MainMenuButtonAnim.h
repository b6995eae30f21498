#pragma once

#include "platform/scene/Component.h"

// One tab of the home screen's row.
class MainMenuButtonAnim : public Component {
 public:
  int _unlockLevel = 0;
};

#pragma once

#include "platform/scene/Component.h"

// The stat-upgrade screen.
class UpgradeManager : public Component {
 public:
  void CheckMoneyForAllButton();
};

#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// One weapon's button in the gun shop.
class UnlockButton : public Component {
 public:
  static inline Event<std::string> OnClickedReward;  // with a video's placement
};

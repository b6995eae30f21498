#pragma once

#include "platform/scene/Component.h"

// Lists a level's challenges, and judges and rewards them on the second win screen.
class ChallengeCreator : public Component {
 public:
  void CheckStarAndOpenSuccess();
};

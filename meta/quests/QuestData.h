#pragma once

#include <string>

#include "platform/scene/Asset.h"

// One daily quest. The remote quest list rewrites its target and rewards, going by the asset's own name.
class QuestData : public Asset {
 public:
  std::string QuestName;    // its kind, which several quests share; also its description's term
  std::string Description;  // a designer's note
  int TaskNumber = 0;
  int Reward1 = 0;  // money
  int Reward2 = 0;  // stars
};

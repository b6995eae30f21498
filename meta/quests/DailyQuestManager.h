// The daily quests of a level scene.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class DailyQuestManager : public Component {
 public:
  // One step for the first quest of that kind.
  void IncreaseQuest(const std::string& name);
};

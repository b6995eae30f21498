// The quests and the login strip's rewards of assets/tables/quests.json, as a section of the catalog. Targets
// and rewards come from the quest list of the remote settings, or from its local copy.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

class Catalog;
class QuestData;
enum class MoneyType;

struct LoginReward {
  MoneyType currency;
  std::string icon;
  int amount;
};

struct QuestBook {
  explicit QuestBook(const Catalog&);

  int slots = 0;
  int hours = 0, minutes = 0;  // the lifetime of a set
  // Saves hold positions in this list, so new quests go at its end.
  std::vector<Ref<QuestData>> quests;
  std::map<std::string, std::string> iconOfKind;
  std::vector<LoginReward> loginDays;
};

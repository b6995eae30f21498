// The leagues as designed: their names and badges, the flags a player can fly, and the rivals of each
// league's table, as a section of the catalog.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

class Catalog;
class RankData;
class Sprite;

struct LeagueTables {
  explicit LeagueTables(const Catalog& catalog);

  std::vector<std::string> names;  // terms, by league
  // One more than the leagues: the last is what lies beyond the top league.
  std::vector<Ref<Sprite>> badges;
  std::vector<Ref<Sprite>> flags;
  // The rivals of each league, by league. Their XP and counts are the screen's to work out.
  std::vector<std::vector<Ref<RankData>>> rivals;
};

// The boosters of assets/tables/boosters.json, as a section of the catalog. A row's place is part of its
// stock's key, so new rows go at the end.
#pragma once

#include <string_view>

#include "loadout/boosters/BoosterData.h"

class Catalog;

struct Boosters {
  explicit Boosters(const Catalog&);

  // By the word that tells its kind, such as "Multi" or "Heal". Throws when there is none.
  BoosterData& OfKind(std::string_view word) const;

  Ref<BoosterDataList> list;
};

// The three stats of the stat-upgrade window, from assets/tables/stats.json, as a section of the catalog.
#pragma once

#include <string>

#include "toolkit/values/SharedValues.h"

class Catalog;

struct Training {
  struct Stat {
    std::string name;  // also its preference key
    Ref<KRVIntVariables> level;
    Ref<KRVFloatListVariables> prices;  // of the step from each level
    Ref<KRVFloatListVariables> values;  // at each level, so one more than the prices
  };

  explicit Training(const Catalog&);

  Stat life, aim, reload;
  int bandagePrice = 0;
};

// The playable characters of assets/tables/characters.json, as a section of the catalog. The player starts as
// the first.
#pragma once

#include <vector>

#include "content/figures/Looks.h"
#include "loadout/characters/CharacterData.h"

class Catalog;
class Json;

struct Heroes {
  explicit Heroes(const Catalog&);
  explicit Heroes(const Json& table);

  Ref<CharacterDatas> characters;
  std::vector<Look> looks;  // in the characters' order
  // What one upgrade adds.
  int healthStep = 0;
  float aimStep = 0;
  float reloadStep = 0;
};

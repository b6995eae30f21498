// The hats of assets/tables/hats.json, as a section of the catalog. The player starts with the first. The
// remote hat list, or its local copy, rewrites their prices and unlock levels.
#pragma once

#include <vector>

#include "content/figures/Hats.h"
#include "loadout/hats/PlayerPreviewData.h"

class Catalog;

struct HatRack {
  explicit HatRack(const Catalog&);

  std::vector<Ref<PlayerPreviewData>> hats;
  std::vector<Hat> models;  // of each of them
};

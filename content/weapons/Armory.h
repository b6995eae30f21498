// The weapons of assets/tables/weapons.json, as a section of the catalog. The player starts with the first
// pistol and the first rifle.
#pragma once

#include <string>

#include "loadout/weapons/WeaponData.h"

class Catalog;

struct Armory {
  explicit Armory(const Catalog& catalog);

  Ref<WeaponDataCenter> weapons;
  std::string firstPistol;
  std::string firstRifle;
};

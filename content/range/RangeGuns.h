// The guns of the shooting range: the four types, each in both builds.
#pragma once

#include <span>
#include <string_view>

#include "battle/sample/SampleGun.h"
#include "content/figures/FigureClips.h"

class Catalog;
class PlayerManager;

struct RangeGun {
  std::string_view title;
  SampleGun::weaponType type;
  std::string_view model;
  Armament armament;
  float secondsBetweenShots;
  float spread;  // the least
  float aimedFieldOfView;
};

std::span<const RangeGun> RangeGuns();

// Builds both pairs of arms under the manager's `playerBase`, and lists their guns: first every type in the
// clip-by-clip build, then every type in the animator build. A gun's id is its place in that list.
void AddRangeGuns(PlayerManager& manager, const Catalog& catalog);

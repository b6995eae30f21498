#pragma once

#include <vector>

#include "content/levels/LevelDescription.h"

// The props that a level's setting adds to the ones that its file places. They keep out of every line of
// fire and every path, and are the same each time.
struct Dressing {
  std::vector<PropDescription> near;     // of a ride: one ground::kPeriod of the land, from z = 0
  std::vector<PropDescription> horizon;  // too far to be hit or to be seen moving
};

Dressing DressLevel(const LevelDescription& level);

// The middle of the ground that the level is fought over.
Vec3 CentreOf(const LevelDescription& level);

// Everywhere that an enemy of this fight stops or turns.
std::vector<Vec3> GunmenOf(const FightDescription& fight);
// Those places, and where its barrels and bottles stand.
std::vector<Vec3> TargetsOf(const FightDescription& fight);

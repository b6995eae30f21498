#pragma once

#include <string_view>
#include <vector>

#include "content/shapes/Shape.h"

// A gun as a hand holds it: the middle of the firing hand's grip is the origin, the barrel runs along +Z
// and up is +Y. Pistols are 0.2 to 0.45 m long, rifles 1 to 1.3 m.
struct GunModel {
  Shape shape;  // to join into another model
  MeshPtr mesh;
  Vec3 muzzle;
  Vec3 foregrip;  // where the other hand supports it
};

// The model of a weapon, by the weapon's name. Made on first use; an unknown name throws.
const GunModel& GunNamed(std::string_view weaponName);
std::vector<std::string_view> GunNames();

// Plain guns of few triangles, for the enemies.
const GunModel& OutlawRevolver();
const GunModel& OutlawRifle();

// The data assets of the weapons: one for each weapon, and the list of them all.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Asset.h"

class ObjectTemplate;
class Sprite;

enum class WeaponType { Pistol, Rifle, Grenade };

class WeaponData : public Asset {
 public:
  Ref<Sprite> _Sprite;
  // Its identity in the save and in the remote price list, letter for letter, blanks included.
  std::string weaponName;
  WeaponType weaponType = WeaponType::Pistol;
  Ref<ObjectTemplate> WeaponPrefab;  // its root carries a Weapon
  // Where a copy sits in a third-person hand, and in the first-person right and left hands.
  Vec3 WeaponOnHand{0};
  Vec3 WeaponZoom{0};
  Vec3 WeaponZoomLeft{0};
  int _Price = 0;  // stars
  bool Selected = false;
  bool Unlocked = false;  // owned
  bool _lock = false;     // coming soon
  int _UnlockLevel = 0;
  int Level = 0;
  int LevelIndex = 1;  // the pips within the level
  int MaxUpgradeLevel = 10;
  int upgradePrice = 100;  // money
  float Damage = 50;
  float Range = 50;
  int AmmoLimit = 6;
  float Stability = 50;  // the aim is still at 100
  int defaultLevel = 0;
  int DefaultRange = 0;
};

class WeaponDataCenter : public Asset {
 public:
  // Pistols and rifles mixed, each type in the order of the shop.
  std::vector<Ref<WeaponData>> weaponData;
};

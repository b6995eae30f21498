/*
 * Reads the weapon table into assets, pistols first and then rifles, all in one list. Each row
 * yields the weapon's numbers, a template that builds its model and an icon pictured from the same
 * model, both found by the weapon's name. A row with an unknown name or column is refused.
 */
#include "content/weapons/Armory.h"

#include "content/Catalog.h"
#include "content/Layers.h"
#include "content/models/Guns.h"
#include "content/sounds/Sounds.h"
#include "loadout/weapons/Weapon.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Pictures.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Json.h"
#include "platform/ui/Sprite.h"

namespace {

// From the side, with the muzzle to the right.
const StillShot kIconShot{.width = 320, .height = 192, .angles = {6, 278, 0}};

void BuildModel(SceneObject& gun, const WeaponData& data, const Sounds& sounds) {
  const GunModel& model = GunNamed(data.weaponName);
  gun.layer = layers::kPlayerBody;
  gun.Add<MeshRenderer>(model.mesh);
  auto& weapon = gun.Add<Weapon>();
  weapon.tipPoint = gun.AddChild("Muzzle", model.muzzle);
  weapon.audioSource = data.weaponType == WeaponType::Rifle ? sounds.rifle : sounds.pistol;
  weapon.ReloadAudioEvent = sounds.reload;
}

WeaponData& ReadWeapon(const Json& row, WeaponType type, const Sounds& sounds) {
  row.AllowOnly(
      {"name", "price", "unlockLevel", "level", "maxLevel", "upgradePrice", "damage", "range", "stability"});
  // The name is also the key to the gun's model, so it must be one of the known guns before
  // anything looks it up.
  row["name"].IndexIn(GunNames());
  const std::string name = row["name"].Text();

  auto& weapon = CreateAsset<WeaponData>(name);
  weapon.weaponName = name;
  weapon.weaponType = type;
  weapon._Price = row["price"].Int();
  weapon._UnlockLevel = row["unlockLevel"].Int();
  weapon.Level = weapon.defaultLevel = row["level"].Int();
  weapon.MaxUpgradeLevel = row["maxLevel"].Int();
  weapon.upgradePrice = row["upgradePrice"].Int();
  weapon.Damage = row["damage"].Float();
  weapon.Range = row["range"].Float();
  weapon.Stability = row["stability"].Float();
  // The builder refers to the weapon and the sounds instead of copying them, so both must live as
  // long as the template.
  weapon.WeaponPrefab =
      CreateTemplate(name, [&weapon, &sounds](SceneObject& gun) { BuildModel(gun, weapon, sounds); });
  // The name is copied because the closure may run after this function has returned.
  weapon._Sprite = Sprite::FromPicture(StillPicture([name] { return GunNamed(name).mesh; }, kIconShot),
                                       {kIconShot.width, kIconShot.height});
  return weapon;
}

// Returns the name of the first, which is owned and selected.
std::string ReadRack(const Json& rows, WeaponType type, const Sounds& sounds, WeaponDataCenter& center) {
  if (rows.Items().empty()) rows.Refuse("expected at least one weapon");
  // The racks share one list, so the first of this rack isn't always at 0: after 4 pistols, the
  // first rifle is at 4.
  const size_t firstPlace = center.weaponData.size();
  for (const Json& row : rows.Items()) center.weaponData.push_back(ReadWeapon(row, type, sounds));
  WeaponData& first = *center.weaponData[firstPlace];
  first.Unlocked = first.Selected = true;
  return first.weaponName;
}

}  // namespace

Armory::Armory(const Catalog& catalog) : weapons(CreateAsset<WeaponDataCenter>("Weapons")) {
  const Json table = Json::Load("tables/weapons.json");
  const auto& sounds = catalog.Get<Sounds>();
  firstPistol = ReadRack(table["pistols"], WeaponType::Pistol, sounds, *weapons);
  firstRifle = ReadRack(table["rifles"], WeaponType::Rifle, sounds, *weapons);
}

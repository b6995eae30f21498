// The saved progress, the selection and the look-ups.
#include "loadout/weapons/WeaponManager.h"

#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Preferences.h"

namespace {

// What is stored under these keys is a weapon's name, not a number. Changing a key would lose the
// player's saved selection.
constexpr char kPistolKey[] = "SelectedPistolIndex";
constexpr char kRifleKey[] = "SelectedSniperIndex";

// Calls `visit(key, field)` for everything that is saved of a weapon.
template <class Visit>
void ForEachSavedField(WeaponData& weapon, Visit visit) {
  // The name is the prefix of each key, so a weapon called "A1" keeps its level under "A1 Level".
  // Renaming it abandons its progress, and two weapons of one name would share theirs.
  const std::string& name = weapon.weaponName;
  visit(name + " Unlock", weapon.Unlocked);
  visit(name + " Selected", weapon.Selected);
  visit(name + " Level", weapon.Level);
  visit(name + " LevelIndex", weapon.LevelIndex);
  visit(name + " UpgradePrice", weapon.upgradePrice);
  visit(name + " Damage", weapon.Damage);
  visit(name + " Range", weapon.Range);
  visit(name + " Stability", weapon.Stability);
}

// Passes the field's present value as the default, so a key that was never saved leaves the
// asset's own value in place.
struct Loader {
  void operator()(const std::string& key, bool& flag) const { flag = Preferences::GetInt(key, flag) != 0; }
  void operator()(const std::string& key, int& number) const { number = Preferences::GetInt(key, number); }
  void operator()(const std::string& key, float& stat) const { stat = Preferences::GetFloat(key, stat); }
};

// Writes flags as 1 or 0, the form that Loader turns back into a bool.
struct Saver {
  void operator()(const std::string& key, bool flag) const { Preferences::SetInt(key, flag ? 1 : 0); }
  void operator()(const std::string& key, int number) const { Preferences::SetInt(key, number); }
  void operator()(const std::string& key, float stat) const { Preferences::SetFloat(key, stat); }
};

}  // namespace

void WeaponManager::OnEnable() {
  RemoteSettings::WhenInitialized(*this, [this] {
    // The settings may arrive while this component is switched off.
    if (ActiveAndEnabled()) GetRemoteParameters();
  });
}

void WeaponManager::OnStart() {
  // A scene without a gun shop only arms the player.
  if (Button) {
    BuildShop();
  } else {
    CreateSelectedWeaponOnHands();
  }
  GetRemoteParameters();
}

void WeaponManager::GetRemoteParameters() { IncreaseLevelPrice = Remote().gun_upgrade_price_increase; }

// Runs on waking, so the selection is there before the start step builds the shop or arms the
// player.
void WeaponManager::LoadSelectedAndUnlockWeapons() {
  SelectedPistolIndex = Preferences::GetString(kPistolKey, SelectedPistolIndex);
  SelectedRifleIndex = Preferences::GetString(kRifleKey, SelectedRifleIndex);
  for (const auto& weapon : weaponDataCenter->weaponData) ForEachSavedField(*weapon, Loader{});
}

// Writes all weapons, not just a changed one, so an unlock or upgrade set on an asset elsewhere is
// saved with the next selection.
void WeaponManager::SaveSelectedAndUnlockWeapons() {
  Preferences::SetString(kPistolKey, SelectedPistolIndex);
  Preferences::SetString(kRifleKey, SelectedRifleIndex);
  for (const auto& weapon : weaponDataCenter->weaponData) ForEachSavedField(*weapon, Saver{});
}

void WeaponManager::SelectCurrentWeapon(std::string weaponName, WeaponType weaponType) {
  if (weaponType == WeaponType::Pistol) SelectedPistolIndex = weaponName;
  if (weaponType == WeaponType::Rifle) SelectedRifleIndex = weaponName;
  for (const auto& weapon : weaponDataCenter->weaponData) {
    // One pass clears the old flag and sets the new one; weapons of other types keep theirs.
    if (weapon->weaponType == weaponType) weapon->Selected = weapon->weaponName == weaponName;
  }
  // The names and flags are settled by now, and the event comes last, so its listeners find the
  // new selection in place and saved.
  CreateSelectedWeaponOnHands();
  SaveSelectedAndUnlockWeapons();
  OnWeaponSwitch();
}

const std::string& WeaponManager::SelectedName(WeaponType kind) const {
  // Any type but the rifle gets the pistol's name, grenades included.
  return kind == WeaponType::Rifle ? SelectedRifleIndex : SelectedPistolIndex;
}

WeaponData& WeaponManager::SelectedWeapon(WeaponType kind) {
  // An empty weapon list makes this throw, since the index is checked.
  return *weaponDataCenter->weaponData.at(ReturnWeaponIndexByName(SelectedName(kind), kind));
}

int WeaponManager::ReturnWeaponIndexByName(std::string_view name, WeaponType kind) {
  const auto& weapons = weaponDataCenter->weaponData;
  for (int i = 0; i < CountOf(weapons); ++i) {
    // Both name and type must match. With a pistol, a rifle and a second pistol listed, the second
    // pistol gives 2, and a miss right after it gives 2 as well, so the result alone does not
    // reveal a miss.
    if (weapons[i]->weaponName == name && weapons[i]->weaponType == kind) return _returnweaponIndex = i;
  }
  return _returnweaponIndex;
}

float WeaponManager::ReturnWeaponDamageByName(std::string_view name) const {
  for (const auto& weapon : weaponDataCenter->weaponData) {
    // The type is not compared, so the first weapon of that name answers.
    if (weapon->weaponName == name) return weapon->Damage;
  }
  return 0;
}

int WeaponManager::ReturnPistolHigherLevelThanCurrent() {
  return FirstForSaleAbove(SelectedPistolIndex, WeaponType::Pistol);
}

int WeaponManager::ReturnRifleHigherLevelThanCurrent() {
  return FirstForSaleAbove(SelectedRifleIndex, WeaponType::Rifle);
}

int WeaponManager::FirstForSaleAbove(const std::string& selectedName, WeaponType kind) {
  const auto& weapons = weaponDataCenter->weaponData;
  const int selectedLevel = weapons.at(ReturnWeaponIndexByName(selectedName, kind))->Level;
  for (int i = 0; i < CountOf(weapons); ++i) {
    const WeaponData& weapon = *weapons[i];
    // List order decides, not the nearest level: with level 2 selected and levels 5 and 3 for sale
    // in that order, the one at 5 is returned. Owned and coming-soon weapons are passed over.
    if (weapon.weaponType == kind && !weapon.Unlocked && !weapon._lock && weapon.Level > selectedLevel)
      return i;
  }
  return -1;
}

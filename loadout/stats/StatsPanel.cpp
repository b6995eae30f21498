// PlayerPreview: the stats panel of the stat-upgrade screen.
#include <array>

#include "loadout/hats/PlayerPreview.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/ui/UiText.h"
#include "toolkit/upgrades/KRV_LevelSystem.h"

namespace {

using Twins = std::array<Ref<UiText>, 2>;

// Either text of a pair may be unset and is then skipped.
void Write(const Twins& texts, const std::string& value) {
  for (const Ref<UiText>& text : texts) {
    if (text) text->SetText(value);
  }
}

// At the last level there is no next value, and the next text is left empty.
void ShowStat(const KRVFloatListVariables& list, int level, const Twins& current, const Twins& next,
              const Twins& levelText) {
  // For an empty list this is -1, so no level passes the range test. A level outside the list
  // leaves the value texts as they were, while the level text is still written.
  const int last = CountOf(list.Value) - 1;
  if (level >= 0 && level <= last) {
    Write(current, ToText(list.Value[level]));
    Write(next, level < last ? ToText(list.Value[level + 1]) : "");
  }
  // Levels count from 0 inside and from 1 on the screen. With three values, level 1 shows
  // Value[1], then Value[2] as the next one, and the level text "2"; level 2 shows Value[2], an
  // empty next text and "3".
  Write(levelText, ToText(ToInt(level + 1.0)));
}

}  // namespace

void PlayerPreview::SetPlayerStats() {
  ShowStat(*PlayerHealthList, HealthCurrent->Value, {HealthCurrentText, HealthCurrentText2},
           {HealthNextText, HealthNextText2}, {HealthLevelText, HealthLevelText2});
  ShowStat(*PlayerAimSpeedList, AimSpeedCurrent->Value, {AimSpeedCurrentText, AimSpeedCurrentText2},
           {AimSpeedNextText, AimSpeedNextText2}, {AimSpeedLevelText, AimSpeedLevelText2});
  ShowStat(*PlayerReloadSpeedList, ReloadSpeedCurrent->Value,
           {ReloadSpeedCurrentText, ReloadSpeedCurrentText2}, {ReloadSpeedNextText, ReloadSpeedNextText2},
           {ReloadSpeedLevelText, ReloadSpeedLevelText2});

  WeaponManager& weapons = *_weaponManager;
  // The damage shown is a pistol's, whichever kind of weapon the player holds.
  const int index = weapons.ReturnWeaponIndexByName(weapons.SelectedPistolIndex, WeaponType::Pistol);
  const WeaponData& gun = *weapons.weaponDataCenter->weaponData.at(index);
  Write({DamageText, DamageText2}, ToText(gun.Damage));
  // The weapon's level is written as stored, without the 1 that ShowStat adds.
  Write({DamageLevelText, DamageLevelText2}, ToText(gun.Level));
}

std::string PlayerPreview::RemoveLeadingZeros(std::string_view text) {
  return KRV_LevelSystem::RemoveLeadingZeros(text);
}

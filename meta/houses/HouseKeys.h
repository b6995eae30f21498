// The preference keys of a house's progress, which its scene writes and its card reads.
#pragma once

#include <string>

namespace HouseKeys {

// Present once every object is repaired.
inline std::string Repaired(const std::string& house) { return house + "Completed"; }
inline std::string BattlesWon(const std::string& house) { return house + ": SpawnIndex"; }
// 1 once every battle is won.
inline std::string Defended(const std::string& house) { return house + "Battle-Completed"; }
inline std::string StarPrizeTaken(const std::string& house) { return house + "StarTaken:"; }
inline std::string CharacterPrizeTaken(const std::string& house, int character) {
  return house + "CharacterUnlocked:" + std::to_string(character);
}

inline std::string HammersSpent(const std::string& house, const std::string& object) {
  return house + object + ": CurrentHammerCount";
}
inline std::string ObjectRepaired(const std::string& house, const std::string& object) {
  return house + "Completed :" + object;
}

inline std::string KeysPutIn(const std::string& house) { return house + "CurrentKeyCount"; }
// 1 once that slot of the card is used up.
inline std::string KeySlotUsed(const std::string& house, int slot) {
  return house + "KeyStatus_" + std::to_string(slot);
}

}  // namespace HouseKeys

// The item type of every currency flow that has to do with a house.
inline constexpr char kHouseItem[] = "HouseItem";

// The preference keys of the offers between levels and of the chest room's gate. All hold integers.
#pragma once

#include "platform/storage/Preferences.h"

namespace OfferKeys {

// Rotations.
inline constexpr char kBossOffer[] = "DecideWhichPack";
inline constexpr char kOrdinaryOffer[] = "DecideUpgradeWindow";
inline constexpr char kPackPrize[] = "GunUpgradePackOfferWindowActive";

inline constexpr char kFreeGunsClaimed[] = "FreeGunOfferIndex";
inline constexpr char kLevelsSinceOffer[] = "upgrade_pack_offer_frequency";  // 0 = one is due

inline constexpr char kKeyCanAppear[] = "ChestRoomKeyCanAppearBool";  // in the next level
inline constexpr char kLevelsTowardsKey[] = "ChestRoomKeyAppearFrequencyIndex";
inline constexpr char kChestRoomDue[] = "ChestRoomCanAppearBool";
inline constexpr char kFirstKeyAppeared[] = "ChestRoomKeyFirstAppeareadBool";
inline constexpr char kFirstKeyIndex[] = "ChestRoomKeyFirstAppearIndex";
inline constexpr char kCollectedKeys[] = "ChestRoomColectedKeys";
inline constexpr char kChestGunType[] = "ChestRoomWeaponRewardPistolOrRifle";  // 0 pistol, 1 rifle

// The present turn of a rotation, which then moves on. A damaged value is the first turn.
inline int TakeTurn(const char* key, int turns) {
  const int stored = Preferences::GetInt(key);
  const int turn = stored >= 0 && stored < turns ? stored : 0;
  Preferences::SetInt(key, (turn + 1) % turns);
  return turn;
}

}  // namespace OfferKeys

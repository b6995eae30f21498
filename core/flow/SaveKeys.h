// The preference keys of the level position and the currencies, which more than one component reads or
// writes.
#pragma once

namespace SaveKeys {

// Its presence means that the game has been launched before.
inline constexpr char kSceneIndex[] = "CurrentSceneIndex";
inline constexpr char kReloadSceneIndex[] = "CurrentRandomSceneIndex";
inline constexpr char kLevelNumber[] = "OutputSceneIndexNumber";
inline constexpr char kLevelLabel[] = "CurrentSceneName";
inline constexpr char kFirstLevelOfBlock[] = "FirstProgressSceneIndex";

inline constexpr char kMoney[] = "MoneyScore";
inline constexpr char kStars[] = "StarScore";
inline constexpr char kHammers[] = "HammerScore";
inline constexpr char kKeys[] = "KeyScore";

}  // namespace SaveKeys

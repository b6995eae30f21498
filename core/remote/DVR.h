#pragma once

#include <string>

// One look-up for each remote setting: the service's value, or the built-in default when it holds none. The
// key is the name with a type prefix. A value of the wrong type throws a DataError that names the key.
// Only the remote-settings manager reads these; the game reads its fields (see RemoteValues).
class DVR {
 public:
  // Interstitials, rewarded videos and the banner.
  static int ENABLE_EVOLUTIVE_IS_TIMER();
  static int FIRST_INTERSTITIAL_SECONDS();
  static int INTERSTITIAL_FREQUENCY_SECONDS();
  static int TIMER_IS_DAY_ZERO();
  static int TIMER_IS_DAY_ONE();
  static int TIMER_IS_DAY_TWO();
  static int TIMER_IS_DAY_THREE_PLUS();
  static int MANUEL_IS_TRIGGER();
  static int MANUEL_SYSTEM_TIMER();
  static int IS_TIMER_LEVELONE();
  static int IS_TIMER_LEVELFIVE();
  static int IS_TIMER_LEVELTEN();
  static int IS_TIMER_LEVELFIFTEEN_PLUS();
  static int IS_RVBREAK_LEVEL();
  static int IS_REPEAT_LEVEL();
  static int IS_RVBREAK_LEVEL_DAY_ZERO();
  static int IS_RVBREAK_LEVEL_DAY_ONE();
  static int IS_RVBREAK_LEVEL_DAY_TWO();
  static int IS_RVBREAK_LEVEL_DAY_THREE_PLUS();
  static int IS_REPEAT_LEVEL_DAY_ZERO();
  static int IS_REPEAT_LEVEL_DAY_ONE();
  static int IS_REPEAT_LEVEL_DAY_TWO();
  static int IS_REPEAT_LEVEL_DAY_THREE_PLUS();
  static int IS_RVBREAK_TIMER();
  static bool HVA_ENABLE();
  static bool BANNER_IS_ENABLE();
  static int IS_TRIGGER();
  static int IS_BEFORE_EOL_LEVEL();
  static bool FAIL_IS_ENABLE();

  // Level flow, loadout and menus.
  static int PROGRESSPLAYERHEALTHSYSTEM();
  static bool INTERNET_BLOCK_ENABLE();
  static bool STORYWINDOW_IS_ENABLE();
  static bool RWUPGRADEBUTTONS_IS_ENABLE();
  static int GUN_MENU_UNLOCK_LEVEL();
  static int META_UNLOCK_LEVEL();
  static int DAILY_QUESTS_LEVEL();
  static bool GUN_ONBOARDING_ENABLE();
  static bool META_ONBOARDING_ENABLE();
  static bool MAIN_SCREEN_UPGRADE_ENABLE();
  static bool UPGRADE_PACK_OFFER_ENABLE();
  static int UPGRADE_PACK_OFFER_FIRST();
  static int UPGRADE_PACK_OFFER_FREQUENCY();
  static int ENABLE_POWERUPS_LEVEL();
  static int POWERUPS_FREQUENCY_LEVEL();
  static int BOOSTER_DEFAULT_VALUE();
  static int LEVEL_PICK_START();
  static int LEVEL_PICK_FREQUENCY();
  static int PICK_LEVEL_CHOICE();
  static int PICK_LEVEL_PRICE();
  static int PICK_LEVEL_REWARD_MULTIPLIER();
  static double SPECIAL_COVER_TIME_HARDLEVEL();
  static int FIRST_EOL_MULTIPLIER();
  static int FIRST_HAT_LEVEL();
  static int HOT_EOL_TRIGGER_LEVEL();
  static int KEYS_DISTRIBUTION_START_LEVEL();
  static int KEYS_DISTRIBUTION_FREQUENCY();
  static bool AI_LOCALIZATION_ENABLED();

  // Economy and meta game.
  static int GUN_UPGRADE_PRICE_INCREASE();
  static int CHARACTER_UPGRADE_PRICE_INCREASE();
  static int META_HAMMERS_RV_AMOUNT();
  static bool META_UNLOCK_WITH_KEY();
  static bool QUESTS_REFRESH_RV();
  static bool QUESTS_REWARD_MULTIPLIER_RV();
  static int BEST_PRIZE_INDEX();
  static int NORMAL_PRIZE_INDEX();
  static bool LEAGUE_ENABLE();
  static int LEAGUE_UNLOCK_LEVEL();
  static bool TIMERACE_ENABLED();
  static int TIMERACE_START_LEVEL();
  static int TIMERACE_FREQUENCY();
  static int TIMERACE_TOTAL_MINUTES();
  static int TIMERACE_TOTAL_LEVEL();

  // Lists of numbers joined by underscores.
  static std::string EOL_MULTIPLIER();
  static std::string HOT_EOL_MULTIPLIER();
  static std::string LEAGUE_SCORE();
  static std::string BEST_PRIZE_CHANCE_NUMBERS();
  static std::string PRIZE_MULTIPLIER_NUMBERS();
  static std::string META_HOUSE_UNLOCK_LEVEL();
  static std::string META_BATTLE_REQUIRED();
  static std::string META_BATTLE_TIMER();
  static std::string TIMERACE_REWARD();
  static std::string TIMERACE_ENEMY_DIFFICULTY();

  // JSON lists. Their built-in defaults are the files in assets/lists.
  static std::string WEAPONSPRICELIST();
  static std::string HATSPRICELIST();
  static std::string COVERTIMELIST();
  static std::string PRIZELIST();
  static std::string METAKEYLIST();
  static std::string TIMERSCOOLDOWNLIST();
  static std::string DAILY_QUESTS_REWARDS();
  static std::string LEAGUE_REWARDS();
};

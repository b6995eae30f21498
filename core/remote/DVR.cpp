/*
 * Answers each setting with one request to the remote-settings service, made afresh on every call,
 * since nothing is cached here. The reader and the key's prefix go together: Int with I_, Bool
 * with B_, Float with F_ and Text with S_. The second argument is the built-in default, so this is
 * also the table of how the game behaves without remote values. Short lists carry their default as
 * text joined by underscores, which OstraRemoteConfigManager splits later, while the JSON lists
 * take theirs from bundled asset files.
 */
#include "core/remote/DVR.h"

#include "platform/services/RemoteSettings.h"
#include "platform/storage/AssetFiles.h"

using RemoteSettings::Bool;
using RemoteSettings::Float;
using RemoteSettings::Int;
using RemoteSettings::Text;

// The default 0 is PacingMode::kFixedTimer.
int DVR::ENABLE_EVOLUTIVE_IS_TIMER() { return Int("I_ENABLE_EVOLUTIVE_IS_TIMER", 0); }
int DVR::FIRST_INTERSTITIAL_SECONDS() { return Int("I_FIRST_INTERSTITIAL_SECONDS", 120); }
int DVR::INTERSTITIAL_FREQUENCY_SECONDS() { return Int("I_INTERSTITIAL_FREQUENCY_SECONDS", 75); }
// The four day settings share the default 90, so the day makes no difference to them until the
// service holds another number.
int DVR::TIMER_IS_DAY_ZERO() { return Int("I_TIMER_IS_DAY_ZERO", 90); }
int DVR::TIMER_IS_DAY_ONE() { return Int("I_TIMER_IS_DAY_ONE", 90); }
int DVR::TIMER_IS_DAY_TWO() { return Int("I_TIMER_IS_DAY_TWO", 90); }
int DVR::TIMER_IS_DAY_THREE_PLUS() { return Int("I_TIMER_IS_DAY_THREE_PLUS", 90); }
int DVR::MANUEL_IS_TRIGGER() { return Int("I_MANUEL_IS_TRIGGER", 0); }
int DVR::MANUEL_SYSTEM_TIMER() { return Int("I_MANUEL_SYSTEM_TIMER", 90); }
int DVR::IS_TIMER_LEVELONE() { return Int("I_IS_TIMER_LEVELONE", 90); }
int DVR::IS_TIMER_LEVELFIVE() { return Int("I_IS_TIMER_LEVELFIVE", 90); }
int DVR::IS_TIMER_LEVELTEN() { return Int("I_IS_TIMER_LEVELTEN", 90); }
int DVR::IS_TIMER_LEVELFIFTEEN_PLUS() { return Int("I_IS_TIMER_LEVELFIFTEEN_PLUS", 90); }
int DVR::IS_RVBREAK_LEVEL() { return Int("I_IS_RVBREAK_LEVEL", 4); }
int DVR::IS_REPEAT_LEVEL() { return Int("I_IS_REPEAT_LEVEL", 2); }
// These day variants default to 0, unlike the plain IS_RVBREAK_LEVEL, which defaults to 4.
int DVR::IS_RVBREAK_LEVEL_DAY_ZERO() { return Int("I_IS_RVBREAK_LEVEL_DAY_ZERO", 0); }
int DVR::IS_RVBREAK_LEVEL_DAY_ONE() { return Int("I_IS_RVBREAK_LEVEL_DAY_ONE", 0); }
int DVR::IS_RVBREAK_LEVEL_DAY_TWO() { return Int("I_IS_RVBREAK_LEVEL_DAY_TWO", 0); }
int DVR::IS_RVBREAK_LEVEL_DAY_THREE_PLUS() { return Int("I_IS_RVBREAK_LEVEL_DAY_THREE_PLUS", 0); }
// The defaults fall with the day, 5, 4, 3 and then 2, and the last equals the plain
// IS_REPEAT_LEVEL.
int DVR::IS_REPEAT_LEVEL_DAY_ZERO() { return Int("I_IS_REPEAT_LEVEL_DAY_ZERO", 5); }
int DVR::IS_REPEAT_LEVEL_DAY_ONE() { return Int("I_IS_REPEAT_LEVEL_DAY_ONE", 4); }
int DVR::IS_REPEAT_LEVEL_DAY_TWO() { return Int("I_IS_REPEAT_LEVEL_DAY_TWO", 3); }
int DVR::IS_REPEAT_LEVEL_DAY_THREE_PLUS() { return Int("I_IS_REPEAT_LEVEL_DAY_THREE_PLUS", 2); }
int DVR::IS_RVBREAK_TIMER() { return Int("I_IS_RVBREAK_TIMER", 0); }
bool DVR::HVA_ENABLE() { return Bool("B_HVA_ENABLE", true); }
bool DVR::BANNER_IS_ENABLE() { return Bool("B_BANNER_IS_ENABLE", true); }
// The default 0 is PlacementMode::kAfterWin. The manager overwrites its copy of this setting from
// the level number unless IS_BEFORE_EOL_LEVEL is 0.
int DVR::IS_TRIGGER() { return Int("I_IS_TRIGGER", 0); }
// The default is not 0, so the level number decides the placement unless the service says
// otherwise: level 100 still gets kAfterWin, and level 101 gets kBeforeEndOfLevel.
int DVR::IS_BEFORE_EOL_LEVEL() { return Int("I_IS_BEFORE_EOL_LEVEL", 100); }
bool DVR::FAIL_IS_ENABLE() { return Bool("B_FAIL_IS_ENABLE", true); }

int DVR::PROGRESSPLAYERHEALTHSYSTEM() { return Int("I_PROGRESSPLAYERHEALTHSYSTEM", 0); }
bool DVR::INTERNET_BLOCK_ENABLE() { return Bool("B_INTERNET_BLOCK_ENABLE", false); }
bool DVR::STORYWINDOW_IS_ENABLE() { return Bool("B_STORYWINDOW_IS_ENABLE", true); }
bool DVR::RWUPGRADEBUTTONS_IS_ENABLE() { return Bool("B_RWUPGRADEBUTTONS_IS_ENABLE", true); }
int DVR::GUN_MENU_UNLOCK_LEVEL() { return Int("I_GUN_MENU_UNLOCK_LEVEL", 7); }
int DVR::META_UNLOCK_LEVEL() { return Int("I_META_UNLOCK_LEVEL", 13); }
int DVR::DAILY_QUESTS_LEVEL() { return Int("I_DAILY_QUESTS_LEVEL", 15); }
bool DVR::GUN_ONBOARDING_ENABLE() { return Bool("B_GUN_ONBOARDING_ENABLE", true); }
bool DVR::META_ONBOARDING_ENABLE() { return Bool("B_META_ONBOARDING_ENABLE", true); }
bool DVR::MAIN_SCREEN_UPGRADE_ENABLE() { return Bool("B_MAIN_SCREEN_UPGRADE_ENABLE", false); }
bool DVR::UPGRADE_PACK_OFFER_ENABLE() { return Bool("B_UPGRADE_PACK_OFFER_ENABLE", true); }
int DVR::UPGRADE_PACK_OFFER_FIRST() { return Int("I_UPGRADE_PACK_OFFER_FIRST", 5); }
int DVR::UPGRADE_PACK_OFFER_FREQUENCY() { return Int("I_UPGRADE_PACK_OFFER_FREQUENCY", 2); }
int DVR::ENABLE_POWERUPS_LEVEL() { return Int("I_ENABLE_POWERUPS_LEVEL", 0); }
int DVR::POWERUPS_FREQUENCY_LEVEL() { return Int("I_POWERUPS_FREQUENCY_LEVEL", 2); }
int DVR::BOOSTER_DEFAULT_VALUE() { return Int("I_BOOSTER_DEFAULT_VALUE", 0); }
int DVR::LEVEL_PICK_START() { return Int("I_LEVEL_PICK_START", 0); }
int DVR::LEVEL_PICK_FREQUENCY() { return Int("I_LEVEL_PICK_FREQUENCY", 10); }
int DVR::PICK_LEVEL_CHOICE() { return Int("I_PICK_LEVEL_CHOICE", 0); }
int DVR::PICK_LEVEL_PRICE() { return Int("I_PICK_LEVEL_PRICE", 0); }
int DVR::PICK_LEVEL_REWARD_MULTIPLIER() { return Int("I_PICK_LEVEL_REWARD_MULTIPLIER", 2); }
// The one setting read as a fraction, hence the F_ prefix and the double.
double DVR::SPECIAL_COVER_TIME_HARDLEVEL() { return Float("F_SPECIAL_COVER_TIME_HARDLEVEL", 1.5); }
int DVR::FIRST_EOL_MULTIPLIER() { return Int("I_FIRST_EOL_MULTIPLIER", 1); }
int DVR::FIRST_HAT_LEVEL() { return Int("I_FIRST_HAT_LEVEL", 4); }
int DVR::HOT_EOL_TRIGGER_LEVEL() { return Int("I_HOT_EOL_TRIGGER_LEVEL", 1000); }
int DVR::KEYS_DISTRIBUTION_START_LEVEL() { return Int("I_KEYS_DISTRIBUTION_START_LEVEL", 0); }
int DVR::KEYS_DISTRIBUTION_FREQUENCY() { return Int("I_KEYS_DISTRIBUTION_FREQUENCY", 0); }
bool DVR::AI_LOCALIZATION_ENABLED() { return Bool("B_AI_LOCALIZATION_ENABLED", false); }

int DVR::GUN_UPGRADE_PRICE_INCREASE() { return Int("I_GUN_UPGRADE_PRICE_INCREASE", 10); }
int DVR::CHARACTER_UPGRADE_PRICE_INCREASE() { return Int("I_CHARACTER_UPGRADE_PRICE_INCREASE", 10); }
int DVR::META_HAMMERS_RV_AMOUNT() { return Int("I_META_HAMMERS_RV_AMOUNT", 3); }
bool DVR::META_UNLOCK_WITH_KEY() { return Bool("B_META_UNLOCK_WITH_KEY", false); }
bool DVR::QUESTS_REFRESH_RV() { return Bool("B_QUESTS_REFRESH_RV", false); }
bool DVR::QUESTS_REWARD_MULTIPLIER_RV() { return Bool("B_QUESTS_REWARD_MULTIPLIER_RV", false); }
int DVR::BEST_PRIZE_INDEX() { return Int("I_BEST_PRIZE_INDEX", 0); }
int DVR::NORMAL_PRIZE_INDEX() { return Int("I_NORMAL_PRIZE_INDEX", 0); }
bool DVR::LEAGUE_ENABLE() { return Bool("B_LEAGUE_ENABLE", false); }
int DVR::LEAGUE_UNLOCK_LEVEL() { return Int("I_LEAGUE_UNLOCK_LEVEL", 10); }
bool DVR::TIMERACE_ENABLED() { return Bool("B_TIMERACE_ENABLED", false); }
int DVR::TIMERACE_START_LEVEL() { return Int("I_TIMERACE_START_LEVEL", 7); }
int DVR::TIMERACE_FREQUENCY() { return Int("I_TIMERACE_FREQUENCY", 1); }
int DVR::TIMERACE_TOTAL_MINUTES() { return Int("I_TIMERACE_TOTAL_MINUTES", 20); }
int DVR::TIMERACE_TOTAL_LEVEL() { return Int("I_TIMERACE_TOTAL_LEVEL", 20); }

// This list may hold fractions such as 1.5, because ParseUnderscoreLists gives it to the decimal
// parser. The hot list below goes through the whole-number parser.
std::string DVR::EOL_MULTIPLIER() { return Text("S_EOL_MULTIPLIER", "1.5_2_3_10"); }
std::string DVR::HOT_EOL_MULTIPLIER() { return Text("S_HOT_EOL_MULTIPLIER", "5_8_10_20"); }
// Eight floors without the starting 0. ParseUnderscoreLists puts the 0 in front, so the default
// becomes nine entries: 0, 1760, 4560 and so on. A 0 written here would appear twice.
std::string DVR::LEAGUE_SCORE() {
  return Text("S_LEAGUE_SCORE", "1760_4560_7232_10160_12736_16528_20944_26544");
}
std::string DVR::BEST_PRIZE_CHANCE_NUMBERS() { return Text("S_BEST_PRIZE_CHANCE_NUMBERS", "5_10_33_50_100"); }
std::string DVR::PRIZE_MULTIPLIER_NUMBERS() { return Text("S_PRIZE_MULTIPLIER_NUMBERS", "1_5_7_10_15"); }
// The same ten numbers are the initial value of meta_house_unlock_level_Converted in the manager,
// so keep the two in step.
std::string DVR::META_HOUSE_UNLOCK_LEVEL() {
  return Text("S_META_HOUSE_UNLOCK_LEVEL", "13_33_53_73_93_103_123_143_163_183");
}
// Each house code is followed by its number, so "house1_5" lets MetaBattleRequiredReturn answer 5
// for house1. The compiler joins the adjacent literals with nothing between them, so the first
// must end in an underscore. Without it the text would read "5house10".
std::string DVR::META_BATTLE_REQUIRED() {
  return Text("S_META_BATTLE_REQUIRED",
              "house1_5_house2_5_house3_5_house4_5_house5_5_house6_5_house7_5_house8_5_house9_5_"
              "house10_5");
}
// Each house code is followed by five limits in seconds, one for each of the 5 battles in the
// default of META_BATTLE_REQUIRED. For house2 they are 60, 50, 50, 50 and 45. Each literal but the
// last must end in an underscore, as above.
std::string DVR::META_BATTLE_TIMER() {
  return Text("S_META_BATTLE_TIMER",
              "house1_60_60_60_60_60_house2_60_50_50_50_45_house3_60_50_50_50_45_"
              "house4_60_50_50_50_45_house5_60_60_60_60_60_house6_60_60_60_60_60_"
              "house7_60_60_60_60_60_house8_60_60_60_60_60_house9_60_60_60_60_60_"
              "house10_60_60_60_60_60");
}
std::string DVR::TIMERACE_REWARD() { return Text("S_TIMERACE_REWARD", "500_150_50"); }
std::string DVR::TIMERACE_ENEMY_DIFFICULTY() { return Text("S_TIMERACE_ENEMY_DIFFICULTY", "4_5_6_7"); }

// ReadAsset runs on every call, even when the service holds a text, because arguments are
// evaluated before Text is entered. The same holds for the look-ups below, so they are better
// called once per refresh than in a loop. The asset name must match WeaponsJSON in the manager, or
// the default would differ between the remote and the local path.
std::string DVR::WEAPONSPRICELIST() {
  return Text("S_WEAPONSPRICELIST", ReadAsset("lists/weapon-prices.json"));
}
std::string DVR::HATSPRICELIST() { return Text("S_HATSPRICELIST", ReadAsset("lists/hat-prices.json")); }
std::string DVR::COVERTIMELIST() { return Text("S_COVERTIMELIST", ReadAsset("lists/cover-times.json")); }
std::string DVR::PRIZELIST() { return Text("S_PRIZELIST", ReadAsset("lists/prizes.json")); }
std::string DVR::METAKEYLIST() { return Text("S_METAKEYLIST", ReadAsset("lists/house-keys.json")); }
std::string DVR::TIMERSCOOLDOWNLIST() {
  return Text("S_TIMERSCOOLDOWNLIST", ReadAsset("lists/cooldowns.json"));
}
// The manager repeats this key when it parses the text, so a renamed key has to change in both
// places.
std::string DVR::DAILY_QUESTS_REWARDS() {
  return Text("S_DAILY_QUESTS_REWARDS", ReadAsset("lists/quest-rewards.json"));
}
std::string DVR::LEAGUE_REWARDS() { return Text("S_LEAGUE_REWARDS", ReadAsset("lists/league-rewards.json")); }

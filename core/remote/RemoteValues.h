#pragma once

#include <string>

// Every single-valued tunable that the publisher can change without an update. The values written here hold
// until the service answers, and for good if it never does. They are not the built-in defaults (see DVR),
// which apply once it has answered without a value for a key.
struct RemoteValues {
  // Interstitials, rewarded videos and the banner.
  int enable_evolutive_is_timer = 0;         // the PacingMode
  float FIRST_INTERSTITIAL_SECONDS = 400;    // free of interstitials once these values apply
  int INTERSTITIAL_FREQUENCY_SECONDS = 180;  // the fixed cool-down
  int timer_is_day_zero = 45;                // cool-downs by install day, seconds
  int timer_is_day_one = 45;
  int timer_is_day_two = 45;
  int timer_is_day_three_plus = 45;
  int manuel_is_trigger = 0;     // no interstitial below this level
  int manuel_system_timer = 45;  // seconds
  int is_Timer_LevelOne = 45;    // cool-downs by level band, seconds
  int is_Timer_LevelFive = 45;
  int is_Timer_LevelTen = 45;
  int is_Timer_LevelFifteen_Plus = 45;
  int is_RVBreak_Level = 4;  // requests refused after a video
  int is_Repeat_Level = 2;   // requests refused between two interstitials
  int is_RVBreak_Level_Day_zero = 4;
  int is_RVBreak_Level_Day_one = 3;
  int is_RVBreak_Level_Day_two = 2;
  int is_RVBreak_Level_Day_three_plus = 1;
  int is_Repeat_Level_Day_zero = 4;
  int is_Repeat_Level_Day_one = 3;
  int is_Repeat_Level_Day_two = 2;
  int is_Repeat_Level_Day_three_plus = 1;
  int is_RVBreak_Timer = 0;  // seconds without interstitials after a video; 0 = none
  bool hva_enable = true;    // prefer high-value ads
  bool banner_is_enable = true;
  int is_trigger = 0;            // the PlacementMode
  int is_before_eol_level = 10;  // unless 0, the placement mode follows the level
  bool Fail_is_enable = true;    // the restart button's interstitial

  // Level flow, loadout and menus.
  int ProgressPlayerHealthSystem = 0;  // 1: health carries over, and a fail goes back to the last boss
  bool internet_block_enable = false;  // warn when offline
  bool StoryWindow_is_enable = true;
  bool RWUpgradeButtons_is_enable = false;
  int gun_menu_unlock_level = 7;
  int meta_unlock_level = 13;
  int daily_quests_level = 15;
  bool gun_onboarding_enable = true;
  bool meta_onboarding_enable = true;
  bool main_screen_upgrade_enable = false;
  bool upgrade_pack_offer_enable = true;
  int upgrade_pack_offer_first = 5;
  int upgrade_pack_offer_frequency = 2;
  int enable_powerups_level = 0;  // 0 = no boosters
  int powerups_frequency_level = 1;
  int booster_default_value = 1;  // the starting stock of each booster
  int level_pick_start = 0;       // 0 = no picks
  int level_pick_frequency = 10;
  int pick_level_choice = 0;  // 0 hard, 1 horse, 2 train, 3 each in turn
  int pick_level_price = 0;   // 0 a video, 1 the first pick is free
  int pick_level_reward_multiplier = 2;
  float special_cover_time_hardlevel = 1.5f;  // seconds
  int first_eol_multiplier = 1;               // the first level with the multiplier wheel
  int first_hat_level = 4;
  int hot_eol_trigger_level = 3;          // wins since the last video that heat the wheel; 1000 = never
  int keys_distribution_start_level = 5;  // 0 = no keys
  int keys_distribution_frequency = 3;
  bool ai_localization_enabled = false;

  // Economy and meta game.
  int gun_upgrade_price_increase = 10;
  int character_upgrade_price_increase = 10;
  int meta_hammers_rv_amount = 3;    // hammers for a video
  bool Meta_unlock_with_key = true;  // houses open with keys, not by level
  bool quests_refresh_rv = false;
  bool quests_reward_multiplier_rv = false;
  int best_prize_index = 0;
  int normal_prize_index = 0;
  bool league_enable = false;
  int league_unlock_level = 0;
  bool TimeRaceEnabled = false;
  int TimeRaceStartLevel = 7;
  int TimeRaceFrequency = 1;  // levels between races
  int TimeRaceTotalMinutes = 20;
  int TimeRaceTotalLevel = 20;

  // Lists of numbers joined by underscores.
  std::string eol_multiplier = "1.5_2_3_10";
  std::string hot_eol_multiplier = "5_8_10_20";
  std::string league_score = "1760_4560_7232_10160_12736_16528_20944_26544";
  std::string best_prize_chance_numbers = "5_10_33_50_100";
  std::string prize_multipliar_numbers = "1_5_7_10_15";
  std::string meta_house_unlock_level = "13_33_53_73_93_103_123_143_163_183";
  std::string meta_battle_required =
      "house1_5_house2_5_house3_5_house4_5_house5_5_house6_5_house7_5_house8_5_house9_5_"
      "house10_5";
  std::string meta_battle_timer =
      "house1_60_60_60_60_60_house2_60_50_50_50_45_house3_60_50_50_50_45_"
      "house4_60_50_50_50_45_house5_60_60_60_60_60_house6_60_60_60_60_60_"
      "house7_60_60_60_60_60_house8_60_60_60_60_60_house9_60_60_60_60_60_"
      "house10_60_60_60_60_60";
  std::string TimeRaceReward = "500_150_50";
  std::string TimeRace_enemy_difficulty;

 protected:
  // Copies every setting. One that is malformed or of the wrong type is logged and left as it was.
  void FetchValues();
};

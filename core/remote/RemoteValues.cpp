/*
 * Copies the remote settings from the DVR look-ups into the fields of RemoteValues. FetchValues
 * hands each field to one of three helpers: Take stores a value as it comes, TakeFrequency refuses
 * negative numbers, and TakeList test-parses a text before storing it. Each helper wraps its own
 * work in UnlessMalformed, so one bad setting neither stops the ones after it nor changes its
 * field.
 */
#include "core/remote/RemoteValues.h"

#include <fmt/format.h>

#include "core/remote/DVR.h"
#include "core/remote/RemoteLists.h"

namespace {

// The look-up runs inside the guard, so a DataError from it skips the assignment and the field
// keeps its value. The cast allows the look-up's type to differ from the field's. No range is
// checked: a negative number or an unknown mode is stored as it is.
template <class Field, class Value>
void Take(Field& field, Value (*lookUp)()) {
  UnlessMalformed([&] { field = static_cast<Field>(lookUp()); });
}

// A count of levels or seconds between two events: below zero it has no meaning.
void TakeFrequency(int& field, int (*lookUp)(), std::string_view key) {
  // Zero is accepted; only negative values are refused. If the service sends -1 for a field
  // holding 180, the 180 stays. The key serves only the message, since lookUp already knows which
  // setting to read.
  UnlessMalformed([&] {
    const int value = lookUp();
    if (value < 0) throw DataError(fmt::format("{}: {} is below zero", key, value));
    field = value;
  });
}

// The wheel shows each factor as a short label and multiplies the level's reward by it.
constexpr float kLargestFactor = 100;

void RefuseOddFactors(const std::vector<float>& factors) {
  for (const float factor : factors) {
    // The condition is written as a negation so that NaN is refused too: every comparison with NaN
    // is false, so the negated test throws. A factor of 100 passes, while 0 and 100.5 do not.
    if (!(factor > 0 && factor <= kLargestFactor))
      throw DataError(fmt::format("the factor {} is not above 0 and at most {}", factor, kLargestFactor));
  }
}

// The parsed list only proves that the text is readable and is then discarded; the field receives
// the raw text, so whoever uses it parses it again. List is deduced from both parse and check, so
// the two must agree on the list type.
template <class List>
void TakeList(std::string& field, std::string (*lookUp)(), List (*parse)(std::string_view),
              std::string_view key, void (*check)(const List&) = nullptr) {
  UnlessMalformed([&] {
    std::string text = lookUp();
    // The parsers do not know which setting they read, so their errors are caught here and thrown
    // again with the key in front, for the outer guard to log. The look-up stands outside this
    // inner try, so its own errors go to the log without that prefix.
    try {
      // ParseWholeNumbers and the other parsers accept an empty text as an empty list, so it has
      // to be refused here for the value in force to stay.
      if (text.empty()) throw DataError("the list is empty");
      const List list = parse(text);
      if (check) check(list);
    } catch (const DataError& error) {
      throw DataError(std::string(key) + ": " + error.what());
    }
    // Reached only after parsing and checking have succeeded, so a refused text never replaces the
    // old one.
    field = std::move(text);
  });
}

// Keeps the hot wheel's factors whole while returning floats, so that RefuseOddFactors can check
// them; passing ParseWholeNumbers itself to TakeList would make the deduced list types clash.
std::vector<float> ParseWholeFactors(std::string_view text) {
  const std::vector<int> whole = ParseWholeNumbers(text);
  return {whole.begin(), whole.end()};
}

}  // namespace

// The fields are replaced one by one, so after a partly refused answer new values stand beside
// earlier ones.
void RemoteValues::FetchValues() {
  // Stored unchecked. With a mode outside the known range, is_Repeat_LevelCheck refuses each
  // request, and ReturnTimerFromRemote falls back on the day timers.
  Take(enable_evolutive_is_timer, DVR::ENABLE_EVOLUTIVE_IS_TIMER);
  Take(FIRST_INTERSTITIAL_SECONDS, DVR::FIRST_INTERSTITIAL_SECONDS);
  TakeFrequency(INTERSTITIAL_FREQUENCY_SECONDS, DVR::INTERSTITIAL_FREQUENCY_SECONDS,
                "I_INTERSTITIAL_FREQUENCY_SECONDS");
  Take(timer_is_day_zero, DVR::TIMER_IS_DAY_ZERO);
  Take(timer_is_day_one, DVR::TIMER_IS_DAY_ONE);
  Take(timer_is_day_two, DVR::TIMER_IS_DAY_TWO);
  Take(timer_is_day_three_plus, DVR::TIMER_IS_DAY_THREE_PLUS);
  // ManuelIsTriggerBlocker compares this with the level only in the kManualTimer mode.
  Take(manuel_is_trigger, DVR::MANUEL_IS_TRIGGER);
  Take(manuel_system_timer, DVR::MANUEL_SYSTEM_TIMER);
  Take(is_Timer_LevelOne, DVR::IS_TIMER_LEVELONE);
  Take(is_Timer_LevelFive, DVR::IS_TIMER_LEVELFIVE);
  Take(is_Timer_LevelTen, DVR::IS_TIMER_LEVELTEN);
  Take(is_Timer_LevelFifteen_Plus, DVR::IS_TIMER_LEVELFIFTEEN_PLUS);
  // A break length of 0 switches the break off in is_RVBreak_LevelBlockAds. A repeat length of 0
  // lets each request pass is_Repeat_LevelCheck in the request modes, since a count of 0 already
  // meets it.
  Take(is_RVBreak_Level, DVR::IS_RVBREAK_LEVEL);
  Take(is_Repeat_Level, DVR::IS_REPEAT_LEVEL);
  Take(is_RVBreak_Level_Day_zero, DVR::IS_RVBREAK_LEVEL_DAY_ZERO);
  Take(is_RVBreak_Level_Day_one, DVR::IS_RVBREAK_LEVEL_DAY_ONE);
  Take(is_RVBreak_Level_Day_two, DVR::IS_RVBREAK_LEVEL_DAY_TWO);
  Take(is_RVBreak_Level_Day_three_plus, DVR::IS_RVBREAK_LEVEL_DAY_THREE_PLUS);
  Take(is_Repeat_Level_Day_zero, DVR::IS_REPEAT_LEVEL_DAY_ZERO);
  Take(is_Repeat_Level_Day_one, DVR::IS_REPEAT_LEVEL_DAY_ONE);
  Take(is_Repeat_Level_Day_two, DVR::IS_REPEAT_LEVEL_DAY_TWO);
  Take(is_Repeat_Level_Day_three_plus, DVR::IS_REPEAT_LEVEL_DAY_THREE_PLUS);
  // Any value other than 0 makes DisableIsAfterRewardedVideo start a pause in the timer modes.
  Take(is_RVBreak_Timer, DVR::IS_RVBREAK_TIMER);
  Take(hva_enable, DVR::HVA_ENABLE);
  Take(banner_is_enable, DVR::BANNER_IS_ENABLE);
  Take(is_trigger, DVR::IS_TRIGGER);
  Take(is_before_eol_level, DVR::IS_BEFORE_EOL_LEVEL);
  Take(Fail_is_enable, DVR::FAIL_IS_ENABLE);
  Take(ProgressPlayerHealthSystem, DVR::PROGRESSPLAYERHEALTHSYSTEM);
  Take(internet_block_enable, DVR::INTERNET_BLOCK_ENABLE);
  Take(StoryWindow_is_enable, DVR::STORYWINDOW_IS_ENABLE);
  Take(RWUpgradeButtons_is_enable, DVR::RWUPGRADEBUTTONS_IS_ENABLE);
  Take(gun_menu_unlock_level, DVR::GUN_MENU_UNLOCK_LEVEL);
  Take(meta_unlock_level, DVR::META_UNLOCK_LEVEL);
  Take(daily_quests_level, DVR::DAILY_QUESTS_LEVEL);
  Take(gun_onboarding_enable, DVR::GUN_ONBOARDING_ENABLE);
  Take(meta_onboarding_enable, DVR::META_ONBOARDING_ENABLE);
  Take(main_screen_upgrade_enable, DVR::MAIN_SCREEN_UPGRADE_ENABLE);
  Take(upgrade_pack_offer_enable, DVR::UPGRADE_PACK_OFFER_ENABLE);
  Take(upgrade_pack_offer_first, DVR::UPGRADE_PACK_OFFER_FIRST);
  // Counts of levels between two events go through TakeFrequency here and below, while first
  // levels and prices are taken unchecked.
  TakeFrequency(upgrade_pack_offer_frequency, DVR::UPGRADE_PACK_OFFER_FREQUENCY,
                "I_UPGRADE_PACK_OFFER_FREQUENCY");
  Take(enable_powerups_level, DVR::ENABLE_POWERUPS_LEVEL);
  TakeFrequency(powerups_frequency_level, DVR::POWERUPS_FREQUENCY_LEVEL, "I_POWERUPS_FREQUENCY_LEVEL");
  Take(booster_default_value, DVR::BOOSTER_DEFAULT_VALUE);
  Take(level_pick_start, DVR::LEVEL_PICK_START);
  TakeFrequency(level_pick_frequency, DVR::LEVEL_PICK_FREQUENCY, "I_LEVEL_PICK_FREQUENCY");
  Take(pick_level_choice, DVR::PICK_LEVEL_CHOICE);
  Take(pick_level_price, DVR::PICK_LEVEL_PRICE);
  Take(pick_level_reward_multiplier, DVR::PICK_LEVEL_REWARD_MULTIPLIER);
  Take(special_cover_time_hardlevel, DVR::SPECIAL_COVER_TIME_HARDLEVEL);
  Take(first_eol_multiplier, DVR::FIRST_EOL_MULTIPLIER);
  Take(first_hat_level, DVR::FIRST_HAT_LEVEL);
  Take(hot_eol_trigger_level, DVR::HOT_EOL_TRIGGER_LEVEL);
  Take(keys_distribution_start_level, DVR::KEYS_DISTRIBUTION_START_LEVEL);
  TakeFrequency(keys_distribution_frequency, DVR::KEYS_DISTRIBUTION_FREQUENCY,
                "I_KEYS_DISTRIBUTION_FREQUENCY");
  Take(ai_localization_enabled, DVR::AI_LOCALIZATION_ENABLED);
  Take(gun_upgrade_price_increase, DVR::GUN_UPGRADE_PRICE_INCREASE);
  Take(character_upgrade_price_increase, DVR::CHARACTER_UPGRADE_PRICE_INCREASE);
  Take(meta_hammers_rv_amount, DVR::META_HAMMERS_RV_AMOUNT);
  Take(Meta_unlock_with_key, DVR::META_UNLOCK_WITH_KEY);
  Take(quests_refresh_rv, DVR::QUESTS_REFRESH_RV);
  Take(quests_reward_multiplier_rv, DVR::QUESTS_REWARD_MULTIPLIER_RV);
  Take(best_prize_index, DVR::BEST_PRIZE_INDEX);
  Take(normal_prize_index, DVR::NORMAL_PRIZE_INDEX);
  Take(league_enable, DVR::LEAGUE_ENABLE);
  Take(league_unlock_level, DVR::LEAGUE_UNLOCK_LEVEL);
  Take(TimeRaceEnabled, DVR::TIMERACE_ENABLED);
  Take(TimeRaceStartLevel, DVR::TIMERACE_START_LEVEL);
  TakeFrequency(TimeRaceFrequency, DVR::TIMERACE_FREQUENCY, "I_TIMERACE_FREQUENCY");
  Take(TimeRaceTotalMinutes, DVR::TIMERACE_TOTAL_MINUTES);
  Take(TimeRaceTotalLevel, DVR::TIMERACE_TOTAL_LEVEL);
  // Decimal factors such as 1.5 are allowed here, whereas the hot list below takes whole numbers
  // only. A single factor out of range refuses the whole list.
  TakeList(eol_multiplier, DVR::EOL_MULTIPLIER, ParseDecimalNumbers, "S_EOL_MULTIPLIER", RefuseOddFactors);
  TakeList(hot_eol_multiplier, DVR::HOT_EOL_MULTIPLIER, ParseWholeFactors, "S_HOT_EOL_MULTIPLIER",
           RefuseOddFactors);
  TakeList(league_score, DVR::LEAGUE_SCORE, ParseWholeNumbers, "S_LEAGUE_SCORE");
  TakeList(best_prize_chance_numbers, DVR::BEST_PRIZE_CHANCE_NUMBERS, ParseWholeNumbers,
           "S_BEST_PRIZE_CHANCE_NUMBERS");
  TakeList(prize_multipliar_numbers, DVR::PRIZE_MULTIPLIER_NUMBERS, ParseWholeNumbers,
           "S_PRIZE_MULTIPLIER_NUMBERS");
  TakeList(meta_house_unlock_level, DVR::META_HOUSE_UNLOCK_LEVEL, ParseWholeNumbers,
           "S_META_HOUSE_UNLOCK_LEVEL");
  // One complete house entry is enough for the text to be accepted. An incomplete entry beside it
  // is not reported, and the raw text is stored with that entry still in it.
  TakeList(meta_battle_required, DVR::META_BATTLE_REQUIRED, ParseBattlesRequired, "S_META_BATTLE_REQUIRED");
  TakeList(meta_battle_timer, DVR::META_BATTLE_TIMER, ParseBattleTimes, "S_META_BATTLE_TIMER");
  TakeList(TimeRaceReward, DVR::TIMERACE_REWARD, ParseWholeNumbers, "S_TIMERACE_REWARD");
  // This field starts out empty and TakeList refuses an empty text, so it stays empty until a
  // readable list arrives.
  TakeList(TimeRace_enemy_difficulty, DVR::TIMERACE_ENEMY_DIFFICULTY, ParseWholeNumbers,
           "S_TIMERACE_ENEMY_DIFFICULTY");
}

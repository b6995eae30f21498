/*
 * Moves a saved day counter on at scene start, then enables the one button whose day is current
 * and unclaimed. Claims are kept by day and wiped when the strip restarts, so an earlier day left
 * unclaimed cannot be made up for. The day must advance before the buttons are set, since CanClaim
 * reads the counter.
 */
#include "meta/quests/DailyReward.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"

namespace {

constexpr char kDayKey[] = "DayCount";
constexpr char kNextDayKey[] = "NextDay";
constexpr std::chrono::days kOneDay{1};

std::string ClaimKey(int day) { return "RewardClaimed" + ToText(day); }

}  // namespace

void DailyReward::OnStart() {
  dayCount = Preferences::GetInt(kDayKey);
  nextDay = Date::FromPacked(Preferences::GetString(kNextDayKey, "0")).value_or(Date{});
  if (const Date now = WallClock::Now(); now > nextDay) AdvanceDay(now);

  for (int day = 1; day <= CountOf(buttons); ++day) {
    const Ref<UiButton> button = buttons[day - 1];
    button->interactable = CanClaim(day);
    button->Clicked.Add(*this, &DailyReward::ClaimReward, day, button);
  }
}

void DailyReward::AdvanceDay(Date now) {
  // After an advance on Monday at 10:00, nextDay is Tuesday 10:00. A start on Wednesday at 09:00
  // is 23 hours past it and continues the streak; one at 11:00 is 25 hours past and restarts at
  // day 1.
  const bool streakGoesOn = now - nextDay <= kOneDay && dayCount >= 0 && dayCount < kDays;
  if (streakGoesOn) {
    ++dayCount;
  } else {
    dayCount = 1;
    for (int day = 1; day <= kDays; ++day) Preferences::Delete(ClaimKey(day));
  }
  nextDay = now + kOneDay;
  Preferences::SetInt(kDayKey, dayCount);
  Preferences::SetString(kNextDayKey, nextDay.PackedLocal());
}

bool DailyReward::IsClaimed(int day) { return Preferences::Has(ClaimKey(day)); }

void DailyReward::ClaimReward(int day, Ref<UiButton> button) {
  if (!CanClaim(day)) return Log::Info("Invalid day or reward already claimed!");
  Preferences::SetInt(ClaimKey(day), 1);
  button->interactable = false;
}

void DailyReward::OnQuit() { Preferences::Flush(); }

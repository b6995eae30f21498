/*
 * Measures a cooldown against a stored end time instead of counting down, so time spent outside
 * the game counts as well. StartTimer locks the button and saves the end, AwakeCheck reads it
 * back, and the per-frame check updates the text until the end passes and then unlocks. The
 * button's interactable state doubles as the running flag, so both change together in SetLocked.
 */
#include "levelflow/timers/TimerDay.h"

#include <fmt/core.h>

#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/timers/NotificationHandler.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

void TimerDay::OnWake() {
  // The remote length matters only to the next StartTimer. A cooldown already running keeps the
  // end time it was saved with.
  hours = Remote().GetTimerCoolDownHour(TimerKey);
  minutes = Remote().GetTimerCoolDownMinute(TimerKey);
  timerDuration = hours * 3600.f + minutes * 60.f;
  AwakeCheck();
}

void TimerDay::AwakeCheck() {
  const std::optional<Date> stored = Date::FromPacked(Preferences::GetString(TimerKey));
  if (!stored) return;
  endTime = *stored;
  // An end that has passed is still kept in `endTime`, where CheckNotActiveResult can find it, but
  // it does not lock the button.
  if (endTime > WallClock::Now()) SetLocked(true);
}

// The events fire last, so their listeners find the button and both panels already switched.
void TimerDay::SetLocked(bool locked) {
  targetButton->SetInteractable(!locked);
  Show(DisableUIWhenTimerStarts, !locked);
  Show(EnableTimerWhenTimerStarts, locked);
  (locked ? DisableButtonEvent : EnableButtonEvent)();
}

void TimerDay::CheckTimer() {
  // While the button is unlocked this leaves `NotActive` untouched. CheckNotActiveResult computes
  // it whatever the button's state.
  if (targetButton->interactable) return;
  const DateSpan left = endTime - WallClock::Now();
  NotActive = left <= DateSpan::zero();
  if (!NotActive) return buttonText->SetText(FormatTimeLeft(left));
  Log::Info("Target Button Interactable");
  SetLocked(false);
}

void TimerDay::CheckNotActiveResult() { NotActive = endTime <= WallClock::Now(); }

void TimerDay::StartTimer() {
  SetLocked(true);
  // With 1 hour and 30 minutes configured, `timerDuration` is 5400, so the end lies 5400 seconds
  // ahead and the reminder is set for minute 90.
  endTime = WallClock::Now() + SpanOfSeconds(timerDuration);
  if (Notification && NotificationHandler::Instance && !NotificationTitle.empty()) ScheduleReminder();
  Preferences::SetString(TimerKey, endTime.PackedUtc());
  Preferences::Flush();
}

// At the first whole minute at which the cooldown is over.
void TimerDay::ScheduleReminder() const {
  NotificationHandler::Instance->ScheduleNotificationInMinutes(
      PickRandom(NotificationTitle), CeilToInt(timerDuration / 60.0), NotificationHandler::kCooldownChannel);
}

// Removes the saved end only. A cooldown that is running goes on from `endTime` in memory.
void TimerDay::DeleteOnlyThisKey() { Preferences::Delete(TimerKey); }

// Fractions of a second are cut off. For example, 3725.9 seconds give 3725, which is shown as
// "01:02:05".
std::string TimerDay::FormatTimeLeft(DateSpan span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

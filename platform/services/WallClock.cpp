/*
 * Tells the time from one of two sources: the system's clock, or a stepped one that is a stored
 * start date plus the runtime's real time. Set, Advance and SetZoneOffset all lead back to the
 * stepped one.
 */
#include "platform/services/WallClock.h"

#include <ctime>

#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace WallClock {
namespace {

struct Clock : Referent {
  bool followsSystem = false;
  Date atLaunch = Date::Utc(2025, 6, 2, 9);
  DateSpan zoneOffset{};
};

DateSpan SinceLaunch() { return SpanOfSeconds(Time::PreciseRealNow()); }

}  // namespace

Date Now() {
  const Clock& clock = Service<Clock>();
  if (!clock.followsSystem) return clock.atLaunch + SinceLaunch();
  return Date::Utc(1970, 1, 1) +
         std::chrono::floor<DateSpan>(std::chrono::system_clock::now().time_since_epoch());
}

DateSpan ZoneOffset() {
  const Clock& clock = Service<Clock>();
  if (!clock.followsSystem) return clock.zoneOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void FollowSystem() { Service<Clock>().followsSystem = true; }

void Set(Date now) {
  Clock& clock = Service<Clock>();
  clock.followsSystem = false;
  // Works back to the start date: with 30 s elapsed, setting 12:00:00 stores 11:59:30, and Now
  // gives 12:00:00 again.
  clock.atLaunch = now - SinceLaunch();
}

void Advance(DateSpan span) { Set(Now() + span); }

void SetZoneOffset(DateSpan offset) {
  // Fixes the current date first, so leaving the system's clock does not make the time jump.
  Set(Now());
  Service<Clock>().zoneOffset = offset;
}

}  // namespace WallClock

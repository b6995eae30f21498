// The date and time of day. A runtime starts on a stepped clock: a fixed date in the UTC zone that moves on
// with its real time, so that a run repeats exactly. The app switches to the system's clock.
#pragma once

#include "platform/services/Date.h"

namespace WallClock {

Date Now();
// Local time minus UTC.
DateSpan ZoneOffset();

void FollowSystem();
// These put the clock on stepped time, running on from the date given.
void Set(Date now);
void Advance(DateSpan span);
void SetZoneOffset(DateSpan offset);

}  // namespace WallClock

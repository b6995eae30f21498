#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The time between two dates, in ticks of 100 ns. std::chrono's hours, minutes and days convert to it.
using DateSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

double ToSeconds(DateSpan span);
// Limited to the length of the calendar, so that adding it to a date cannot overflow.
DateSpan SpanOfSeconds(double seconds);

// An instant between the years 1 and 9999, and the text forms in which saves hold one. A date has no time
// zone; the zone matters only where it is written or read as local text.
class Date {
 public:
  // The earliest date, 0001-01-01 00:00:00 UTC.
  Date() = default;
  static Date Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Stops at the ends of the calendar.
  Date operator+(DateSpan span) const;
  Date operator-(DateSpan span) const { return *this + -span; }
  DateSpan operator-(Date earlier) const { return _sinceYearOne - earlier._sinceYearOne; }
  auto operator<=>(const Date&) const = default;

  // The decimal text of a signed 64-bit value: the UTC ticks in bits 0 to 61, and above them 01 for a date
  // of the UTC clock or 10 for one of the local clock, which makes the text negative.
  std::string PackedUtc() const;
  std::string PackedLocal() const;
  static std::optional<Date> FromPacked(std::string_view text);

  // ISO 8601 with seven fractional digits: 2024-05-01T10:20:30.0000000Z.
  std::string IsoText() const;
  static std::optional<Date> FromIsoText(std::string_view text);

  // Month, day, year and 24-hour time in the device's time zone: 12/20/2026 05:24:45.
  std::string LocalText() const;
  static std::optional<Date> FromLocalText(std::string_view text);

 private:
  DateSpan _sinceYearOne{};
};

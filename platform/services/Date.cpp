/*
 * Turns a date, a count of 100 ns ticks since the start of year 1, into text and back. The ISO and
 * local forms share Write and Read, which follow a layout string; the packed form is the tick
 * number with a mark for its clock in the top two bits. New dates come out of operator+, which
 * holds them inside the calendar, so the other code can count on ticks from 0 to kCalendarLength.
 */
#include "platform/services/Date.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/services/WallClock.h"

namespace chrono = std::chrono;

namespace {

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
// One tick short of year 10000, so the last date is 9999-12-31T23:59:59.9999999. That is about
// 3.16e18 ticks, under 2^62, which keeps the two kind bits free.
constexpr DateSpan kCalendarLength = chrono::sys_days(chrono::year(10000) / 1 / 1) - kYearOne - DateSpan(1);
constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;

// In a layout each of these letters stands for one digit of its field; anything else stands for itself.
constexpr std::string_view kFieldLetters = "YMDhmsf";
constexpr std::string_view kIsoLayout = "YYYY-MM-DDThh:mm:ss.fffffffZ";
constexpr std::string_view kLocalLayout = "MM/DD/YYYY hh:mm:ss";

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ticks = 0;

  // The position in kFieldLetters is the index here, so both lists must keep the same order. Check
  // with IsFieldLetter first, as another letter would index outside the array.
  int& OfLetter(char letter) {
    int* const all[] = {&year, &month, &day, &hour, &minute, &second, &ticks};
    return *all[kFieldLetters.find(letter)];
  }
};

bool IsFieldLetter(char letter) { return kFieldLetters.find(letter) != kFieldLetters.npos; }

Fields FieldsOf(Date date) {
  const DateSpan sinceYearOne = date - Date();
  const auto days = chrono::floor<chrono::days>(sinceYearOne);
  const chrono::year_month_day day(kYearOne + days);
  const chrono::hh_mm_ss time(sinceYearOne - days);
  return {static_cast<int>(day.year()),
          static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

std::string Write(Date date, std::string_view layout) {
  Fields fields = FieldsOf(date);
  std::string text(layout);
  // Goes from right to left because field % 10 yields the last digit first: 2024 fills YYYY as 4,
  // 2, 0, 2, and month 5 fills MM as 5, then 0.
  for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
    if (!IsFieldLetter(*letter)) continue;
    int& field = fields.OfLetter(*letter);
    *letter = static_cast<char>('0' + field % 10);
    field /= 10;
  }
  return text;
}

std::optional<Date> Read(std::string_view text, std::string_view layout) {
  if (text.size() != layout.size()) return std::nullopt;
  Fields fields;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsFieldLetter(layout[i])) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int& field = fields.OfLetter(layout[i]);
    field = field * 10 + (text[i] - '0');
  }
  const Date date =
      Date::Utc(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second) +
      DateSpan(fields.ticks);
  // A 31st of February or a wrong separator does not come back the same.
  if (Write(date, layout) != text) return std::nullopt;
  return date;
}

std::string Pack(DateSpan ticks, std::uint64_t kind) {
  return fmt::format("{}", static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks.count()) | kind));
}

}  // namespace

double ToSeconds(DateSpan span) { return chrono::duration<double>(span).count(); }

DateSpan SpanOfSeconds(double seconds) {
  // Clamping would let a NaN through, since its comparisons are false. An infinity is clamped like
  // any long span.
  if (std::isnan(seconds)) return {};
  const double longest = ToSeconds(kCalendarLength);
  return chrono::round<DateSpan>(chrono::duration<double>(std::clamp(seconds, -longest, longest)));
}

Date Date::Utc(int year, int month, int day, int hour, int minute, int second) {
  // Day and time are added as spans and may run over: 31 February 2023 is 1 February plus 30 days,
  // so 3 March. Read relies on this to notice such dates.
  const chrono::sys_days monthStart = chrono::year(year) / std::clamp(month, 1, 12) / 1;
  return Date() + (monthStart - kYearOne + chrono::days(day - 1) + chrono::hours(hour) +
                   chrono::minutes(minute) + chrono::seconds(second));
}

Date Date::operator+(DateSpan span) const {
  Date sum;
  // The span is limited before it is added, so the sum cannot overflow.
  sum._sinceYearOne = _sinceYearOne + std::clamp(span, -_sinceYearOne, kCalendarLength - _sinceYearOne);
  return sum;
}

std::string Date::PackedUtc() const { return Pack(_sinceYearOne, kUtcKind); }

std::string Date::PackedLocal() const { return Pack(_sinceYearOne, kLocalKind); }

std::optional<Date> Date::FromPacked(std::string_view text) {
  std::int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Drops the kind, so both packed forms of a date read back as the same date. The rest is never
  // negative; "-1" leaves 2^62 - 1, which the limit below refuses.
  const DateSpan ticks(static_cast<std::uint64_t>(packed) & ~(kUtcKind | kLocalKind));
  if (ticks > kCalendarLength) return std::nullopt;
  return Date() + ticks;
}

std::string Date::IsoText() const { return Write(*this, kIsoLayout); }

std::optional<Date> Date::FromIsoText(std::string_view text) { return Read(text, kIsoLayout); }

std::string Date::LocalText() const { return Write(*this + WallClock::ZoneOffset(), kLocalLayout); }

std::optional<Date> Date::FromLocalText(std::string_view text) {
  const std::optional<Date> onTheWall = Read(text, kLocalLayout);
  if (!onTheWall) return std::nullopt;
  // Uses the offset of the moment of reading, so a text written under another offset gives another
  // instant.
  return *onTheWall - WallClock::ZoneOffset();
}

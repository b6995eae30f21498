/*
 * Turns the text and JSON of remote settings into typed lists, keeping no state between calls.
 * Plain underscore lists go through ParseNumbers, which accepts all parts or throws. House lists
 * go through FindHouseEntries, which drops incomplete entries and throws only if a non-empty text
 * leaves none. JSON lists go through ReadRows, with one small row reader for each collection.
 * Errors travel as DataError up to UnlessMalformed, which callers wrap around a whole reading.
 */
#include "core/remote/RemoteLists.h"

#include <algorithm>
#include <cctype>

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"

namespace {

// ParseBattleTimes drops a house code that is followed by fewer whole numbers than this.
constexpr size_t kBattlesPerHouse = 5;

// One bad part discards the whole list, so callers never see a shortened one: "5_x_33" throws
// instead of giving 5 and 33.
template <class Number>
std::vector<Number> ParseNumbers(std::string_view text, std::optional<Number> (*parse)(std::string_view)) {
  std::vector<Number> numbers;
  for (std::string_view part : Split(text, '_')) {
    const std::optional<Number> number = parse(part);
    if (!number) throw DataError(fmt::format("\"{}\" is not a number of this list's kind", part));
    numbers.push_back(*number);
  }
  return numbers;
}

// Signs and decimal points are not digits, so "-5" and "1.5" fail, as does an empty part. The
// letter is taken as unsigned char because std::isdigit is undefined for negative values.
bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isdigit(letter); });
}

// "house12" is a code; "house" alone is not, since IsDigits refuses the empty rest.
bool IsHouseCode(std::string_view text) {
  constexpr std::string_view kWord = "house";
  return text.starts_with(kWord) && IsDigits(text.substr(kWord.size()));
}

struct HouseEntry {
  std::string code;
  std::vector<int> numbers;
};

// Every house code that is followed by at least `count` whole numbers, with the first `count` of them.
std::vector<HouseEntry> FindHouseEntries(std::string_view text, size_t count) {
  const std::vector<std::string_view> parts = Split(text, '_');
  std::vector<HouseEntry> entries;
  // Adding count to the index, rather than subtracting it from the size, avoids unsigned
  // wrap-around when there are fewer parts than count. The bound also guarantees that parts[at +
  // count] exists.
  for (size_t at = 0; at + count < parts.size(); ++at) {
    if (!IsHouseCode(parts[at])) continue;
    HouseEntry entry{std::string(parts[at]), {}};
    // Stops at the first part that is not all digits, such as the next code. With count 5,
    // "house1_60_50_house2_60_50_50_50_45" gives house1 only two numbers, so it is dropped, while
    // house2 is kept. Digits that ParseInt cannot read also leave the entry short.
    for (size_t i = 1; i <= count && IsDigits(parts[at + i]); ++i) {
      if (const std::optional<int> number = ParseInt(parts[at + i])) entry.numbers.push_back(*number);
    }
    if (entry.numbers.size() == count) entries.push_back(std::move(entry));
  }
  // An empty text gives an empty list, but a text with content and no complete entry is an error.
  if (entries.empty() && !text.empty()) throw DataError("no house code is followed by its numbers");
  return entries;
}

// A list without rows is refused: the per-level look-ups fall back on the last row, and the others would
// lose every price, key count and cool-down at once.
template <class ReadRow>
auto ReadRows(const Json& rows, ReadRow readRow) {
  if (rows.Items().empty()) rows.Refuse("the list has no rows");
  // The operand of decltype is not evaluated, so this only deduces the row type and does not run
  // readRow on the array.
  std::vector<decltype(readRow(rows))> records;
  for (const Json& row : rows.Items()) records.push_back(readRow(row));
  return records;
}

}  // namespace

// Only a DataError is caught; other exceptions pass through. Nothing is rolled back, so the
// reading must assign its result as its last step, after everything that can throw.
void UnlessMalformed(const std::function<void()>& reading) {
  try {
    reading();
  } catch (const DataError& error) {
    Log::Warning("A remote setting is ignored. {}", error.what());
  }
}

std::vector<int> ParseWholeNumbers(std::string_view text) { return ParseNumbers(text, ParseInt); }

std::vector<float> ParseDecimalNumbers(std::string_view text) { return ParseNumbers(text, ParseFloat); }

// FindHouseEntries returns only entries with exactly the count asked for, so front() always has a
// number here.
HouseLists<int> ParseBattlesRequired(std::string_view text) {
  HouseLists<int> lists;
  for (const HouseEntry& entry : FindHouseEntries(text, 1))
    lists[entry.code].push_back(entry.numbers.front());
  return lists;
}

HouseLists<float> ParseBattleTimes(std::string_view text) {
  HouseLists<float> lists;
  for (const HouseEntry& entry : FindHouseEntries(text, kBattlesPerHouse)) {
    // try_emplace leaves an existing code alone, which is what makes the first entry count. The
    // iterator pair converts the whole numbers to float.
    lists.try_emplace(entry.code, entry.numbers.begin(), entry.numbers.end());
  }
  return lists;
}

// In this and the following readers, the braces fill the struct by position, so the reads must
// follow the order of its fields. The leading :: is needed because the collection has a member
// with the same name as the row type.
WeaponCollection WeaponCollection::From(const Json& list) {
  return {ReadRows(list["AllWeapons"], [](const Json& row) {
    return ::AllWeapons{row.Text("name", ""), row.Int("Price", 0), row.Int("MaxUpgradeLevel", 0)};
  })};
}

HatCollection HatCollection::From(const Json& list) {
  return {ReadRows(list["Hats"], [](const Json& row) {
    return ::Hats{row.Int("Code", 0), row.Int("Price", 0), row.Int("UnlockLevel", 0)};
  })};
}

CoverTimeCollection CoverTimeCollection::From(const Json& list) {
  return {ReadRows(list["CoverTimeList"], [](const Json& row) {
    return ::CoverTimeList{row.Int("Level", 0), row.Float("CoverTime", 0)};
  })};
}

PrizeCollection PrizeCollection::From(const Json& list) {
  return {ReadRows(list["PrizeList"], [](const Json& row) {
    return ::PrizeList{row.Int("Level", 0), row.Int("KilledManPrice", 0), row.Int("StarPrize", 0),
                       row.Int("HammerPrize", 0)};
  })};
}

MetaKeysCollection MetaKeysCollection::From(const Json& list) {
  return {ReadRows(list["MetaKeysList"], [](const Json& row) {
    return ::MetaKeysList{row.Text("HouseName", ""), row.Int("RequiredKey", 0)};
  })};
}

// Five neighbouring fields are int, so swapping two reads, such as Minutes and Hours, would still
// compile and silently mix up the values.
TimerCoolDownCollection TimerCoolDownCollection::From(const Json& list) {
  return {ReadRows(list["TimerCoolDownList"], [](const Json& row) {
    return ::TimerCoolDownList{row.Text("BonusMoneyKey", ""),
                               row.Text("TimerDayKey", ""),
                               row.Int("Value01", 0),
                               row.Int("Value02", 0),
                               row.Int("Value03", 0),
                               row.Int("Minutes", 0),
                               row.Int("Hours", 0)};
  })};
}

DailyQuestRewardsCollection DailyQuestRewardsCollection::From(const Json& list) {
  return {ReadRows(list["DailyQuestRewardsList"], [](const Json& row) {
    return ::DailyQuestRewardsList{row.Text("QuestName", ""), row.Int("TaskNumber", 0), row.Int("Money", 0),
                                   row.Int("Star", 0)};
  })};
}

// The rewards alternate between cash and stars in one run of int fields, so here too only the
// order ties a value to its field.
LeagueRewardsListCollection LeagueRewardsListCollection::From(const Json& list) {
  return {ReadRows(list["LeagueRewardsList"], [](const Json& row) {
    return ::LeagueRewardsList{row.Int("league", 0),      row.Int("CashReward1", 0),
                               row.Int("StarReward2", 0), row.Int("CashReward3", 0),
                               row.Int("StarReward4", 0), row.Text("Item", "")};
  })};
}

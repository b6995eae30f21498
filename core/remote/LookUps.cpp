// OstraRemoteConfigManager: the look-ups in its lists.
#include <algorithm>

#include "core/remote/OstraRemoteConfigManager.h"

namespace {

// The member of the first row that has that key.
template <class Row, class Key, class Wanted, class Value>
Value LookUp(const std::vector<Row>& rows, Key Row::*key, const Wanted& wanted, Value Row::*member,
             std::type_identity_t<Value> fallback) {
  // The scan runs from the front, so when two rows share a key the earlier one wins. The rows need
  // not be sorted. The fallback takes no part in template deduction: the member alone fixes Value,
  // and a literal such as -1 or "null" converts to it.
  const auto row = std::ranges::find_if(rows, [&](const Row& each) { return each.*key == wanted; });
  return row == rows.end() ? fallback : (*row).*member;
}

// The last row stands in for any level without its own, including a gap or a level below the first
// row. If the rows end at level 50, level 51 gets the row of level 50.
template <class Row, class Value>
Value ForLevel(const std::vector<Row>& rows, int level, Value Row::*member) {
  // The fallback is worked out before the search. On an empty list, size() - 1 wraps to a huge
  // index and at() throws std::out_of_range.
  return LookUp(rows, &Row::Level, level, member, rows.at(rows.size() - 1).*member);
}

}  // namespace

float OstraRemoteConfigManager::GetCoverTimeForLevel(int level) const {
  return ForLevel(coverTimeCollection.CoverTimeList, level, &CoverTimeList::CoverTime);
}

int OstraRemoteConfigManager::GetKilledManPrize(int level) const {
  return ForLevel(prizeCollection.PrizeList, level, &PrizeList::KilledManPrice);
}

int OstraRemoteConfigManager::GetStarPrize(int level) const {
  return ForLevel(prizeCollection.PrizeList, level, &PrizeList::StarPrize);
}

int OstraRemoteConfigManager::GetHammerPrize(int level) const {
  return ForLevel(prizeCollection.PrizeList, level, &PrizeList::HammerPrize);
}

// The answer -1 keeps an unknown house apart from one whose row asks for 0 keys.
int OstraRemoteConfigManager::GetRequiredKeyForMeta(std::string_view obj) const {
  return LookUp(metaKeysCollection.MetaKeysList, &MetaKeysList::HouseName, obj, &MetaKeysList::RequiredKey,
                -1);
}

int OstraRemoteConfigManager::GetTimerCoolDownHour(std::string_view obj) const {
  using Row = TimerCoolDownList;
  return LookUp(timerCoolDownCollection.TimerCoolDownList, &Row::TimerDayKey, obj, &Row::Hours, -1);
}

int OstraRemoteConfigManager::GetTimerCoolDownMinute(std::string_view obj) const {
  using Row = TimerCoolDownList;
  return LookUp(timerCoolDownCollection.TimerCoolDownList, &Row::TimerDayKey, obj, &Row::Minutes, -1);
}

// Rows are matched by BonusMoneyKey here, not by TimerDayKey as in the hour and minute look-ups.
int OstraRemoteConfigManager::GetTimerCoolDownValues(std::string_view BonusMoneyKey, int returnValues) const {
  using Row = TimerCoolDownList;
  constexpr std::array kValues{&Row::Value01, &Row::Value02, &Row::Value03};
  // The selector is checked before it becomes an index. A selector of 2 reads kValues[1], which is
  // Value02, while 0 and 4 both give 0.
  if (returnValues < 1 || returnValues > std::ssize(kValues)) return 0;
  return LookUp(timerCoolDownCollection.TimerCoolDownList, &Row::BonusMoneyKey, BonusMoneyKey,
                kValues[returnValues - 1], 0);
}

// A result of 0 can mean either an unknown quest or a row that holds 0.
int OstraRemoteConfigManager::GetDailyQuestMoneyRewardWithName(std::string_view name) const {
  using Row = DailyQuestRewardsList;
  return LookUp(dailyQuestRewardsCollection.DailyQuestRewardsList, &Row::QuestName, name, &Row::Money, 0);
}

int OstraRemoteConfigManager::GetDailyQuestStarRewardWithName(std::string_view name) const {
  using Row = DailyQuestRewardsList;
  return LookUp(dailyQuestRewardsCollection.DailyQuestRewardsList, &Row::QuestName, name, &Row::Star, 0);
}

int OstraRemoteConfigManager::GetDailyQuestTaskNumberRewardWithName(std::string_view name) const {
  using Row = DailyQuestRewardsList;
  return LookUp(dailyQuestRewardsCollection.DailyQuestRewardsList, &Row::QuestName, name, &Row::TaskNumber,
                0);
}

int OstraRemoteConfigManager::GetLeagueReward(int League, int Reward) const {
  using Row = LeagueRewardsList;
  // The order of this array is the meaning of the selector: 1 and 3 pay cash, 2 and 4 pay stars.
  // With Reward 4 the code reads kRewards[3], StarReward4.
  constexpr std::array kRewards{&Row::CashReward1, &Row::StarReward2, &Row::CashReward3, &Row::StarReward4};
  if (Reward < 1 || Reward > std::ssize(kRewards)) return 0;
  return LookUp(leagueRewardsListCollection.LeagueRewardsList, &Row::league, League, kRewards[Reward - 1], 0);
}

std::string OstraRemoteConfigManager::GetLeagueRewardFinalPrize(int League) const {
  using Row = LeagueRewardsList;
  // The fallback is the four-letter text "null", not an empty string, so callers must compare with
  // that word.
  return LookUp(leagueRewardsListCollection.LeagueRewardsList, &Row::league, League, &Row::Item, "null");
}

int OstraRemoteConfigManager::MetaBattleRequiredReturn(std::string_view name) const {
  const auto found = housesBattleRequired.find(name);
  // Only the first number after the house code counts. A house that is present with an empty list
  // makes at(0) throw.
  return found == housesBattleRequired.end() ? 0 : found->second.at(0);
}

// Returns a copy, so the caller may keep or change it while a refresh replaces the stored map.
std::vector<float> OstraRemoteConfigManager::HouseBattleTimesReturn(std::string_view name) const {
  const auto found = houses.find(name);
  return found == houses.end() ? std::vector<float>() : found->second;
}

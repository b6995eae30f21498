// The lists that remote settings carry as text, and how each is read. Every reader throws a DataError when
// the text is malformed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/AssetFiles.h"

class Json;

// Runs the reading; a DataError from it is logged, so that whatever was in force before stays.
void UnlessMalformed(const std::function<void()>& reading);

// Underscore lists: "5_10_33". An empty text is an empty list.
std::vector<int> ParseWholeNumbers(std::string_view text);
std::vector<float> ParseDecimalNumbers(std::string_view text);

template <class Number>
using HouseLists = std::map<std::string, std::vector<Number>, std::less<>>;
// "house1_5_house2_5": a code that comes again has its further numbers appended.
HouseLists<int> ParseBattlesRequired(std::string_view text);
// "house1_60_50_50_50_45_house2_...": five time limits for each code; its first entry counts.
HouseLists<float> ParseBattleTimes(std::string_view text);

// JSON lists: an object whose one member is the array of rows, of which there must be one at least. A member
// that a row lacks reads as 0 or empty.

struct AllWeapons {
  std::string name;
  int Price = 0;
  int MaxUpgradeLevel = 0;
};
struct WeaponCollection {
  static WeaponCollection From(const Json& list);
  std::vector<::AllWeapons> AllWeapons;
};

struct Hats {
  int Code = 0;
  int Price = 0;
  int UnlockLevel = 0;
};
struct HatCollection {
  static HatCollection From(const Json& list);
  std::vector<::Hats> Hats;
};

struct CoverTimeList {
  int Level = 0;
  float CoverTime = 0;  // seconds
};
struct CoverTimeCollection {
  static CoverTimeCollection From(const Json& list);
  std::vector<::CoverTimeList> CoverTimeList;
};

struct PrizeList {
  int Level = 0;
  int KilledManPrice = 0;
  int StarPrize = 0;
  int HammerPrize = 0;
};
struct PrizeCollection {
  static PrizeCollection From(const Json& list);
  std::vector<::PrizeList> PrizeList;
};

struct MetaKeysList {
  std::string HouseName;
  int RequiredKey = 0;
};
struct MetaKeysCollection {
  static MetaKeysCollection From(const Json& list);
  std::vector<::MetaKeysList> MetaKeysList;
};

struct TimerCoolDownList {
  std::string BonusMoneyKey;
  std::string TimerDayKey;
  int Value01 = 0;
  int Value02 = 0;
  int Value03 = 0;
  int Minutes = 0;
  int Hours = 0;
};
struct TimerCoolDownCollection {
  static TimerCoolDownCollection From(const Json& list);
  std::vector<::TimerCoolDownList> TimerCoolDownList;
};

struct DailyQuestRewardsList {
  std::string QuestName;
  int TaskNumber = 0;
  int Money = 0;
  int Star = 0;
};
struct DailyQuestRewardsCollection {
  static DailyQuestRewardsCollection From(const Json& list);
  std::vector<::DailyQuestRewardsList> DailyQuestRewardsList;
};

struct LeagueRewardsList {
  int league = 0;
  int CashReward1 = 0;
  int StarReward2 = 0;
  int CashReward3 = 0;
  int StarReward4 = 0;
  std::string Item;
};
struct LeagueRewardsListCollection {
  static LeagueRewardsListCollection From(const Json& list);
  std::vector<::LeagueRewardsList> LeagueRewardsList;
};

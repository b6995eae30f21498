/*
 * Works out the leagues' fixed data once, in the constructor: names, badges, flags and 99 rivals
 * for each of 8 leagues. Nothing is random: a rival's name and flag follow from its number,
 * counted from 0 to 791 through all the leagues, so the tables come out the same on each run.
 */
#include "content/league/LeagueTables.h"

#include <array>

#include "meta/league/RankData.h"
#include "platform/math/Numbers.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kLeagues = 8;
constexpr int kRivalsPerLeague = 99;  // with the player, a hundred rows
constexpr Vec2 kFlagSize{96, 96};
constexpr Vec2 kBadgeSize{120, 120};

// A rival's FlagIndex counts through this list, so adding or moving an entry changes which flags
// the rivals fly.
constexpr std::array kFlags{"usa",    "mexico",      "canada",  "uk",       "france", "germany",
                            "italy",  "spain",       "brazil",  "japan",    "turkey", "poland",
                            "sweden", "netherlands", "ukraine", "argentina"};

constexpr std::array kFirstNames{"Jesse", "Wyatt", "Clay",  "Hank",   "Luke",   "Cole",  "Boone",  "Amos",
                                 "Eli",   "Jed",   "Silas", "Abe",    "Rusty",  "Dutch", "Cody",   "Walt",
                                 "Belle", "Annie", "Rosa",  "Etta",   "Maggie", "Pearl", "Lottie", "Sadie",
                                 "Ruby",  "Nell",  "Josie", "Hattie", "Clara",  "Tess",  "Mae",    "Ada"};
constexpr std::array kSurnames{
    "Calloway", "McCready", "Hollis", "Barlow", "Tate",   "Whitlock",  "Granger", "Pryor",
    "Kincaid",  "Rourke",   "Sutter", "Vance",  "Holt",   "Brannigan", "Crane",   "Dawes",
    "Fletcher", "Garrity",  "Harlan", "Ingram", "Jessup", "Keller",    "Lowry",   "Mercer",
    "Nolan",    "Pike",     "Quaid",  "Ransom", "Slade",  "Thorne",    "Weston",  "Yates"};
// Every third rival goes by a handle, as players do.
constexpr std::array kHandles{"Rattler",  "Tumbleweed", "DustDevil",  "Coyote",    "Buckshot",   "Sagebrush",
                              "Maverick", "Outrider",   "Longhorn",   "Mustang",   "Sidewinder", "Bandit",
                              "Gunsmoke", "Prospector", "Stagecoach", "Lasso",     "Spurs",      "Canyon",
                              "Mesa",     "Cactus",     "Bronco",     "Desperado", "Vulture",    "Roper"};
constexpr int kHandleNumbers =
    89;  // 10 to 98; prime to the handles, so no two rivals of a league share a name

// Rival `number` of all the leagues' rivals, counted through them in order.
std::string RivalName(int number, bool byHandle) {
  const int handles = CountOf(kHandles);
  // Rival 101 gets handle 101 % 24 = 5 and number 10 + 101 % 89 = 22: Sagebrush22. A pair comes
  // round again after 24 × 89 = 2136 rivals, far more than there are.
  if (byHandle) return std::string{kHandles[number % handles]} + ToText(10 + number % kHandleNumbers);
  // Each first name meets each surname once in every 32 × 32 rivals.
  const int names = CountOf(kFirstNames);
  const int first = number % names;
  // The 5 * first keeps the first 32 rivals from all being called Calloway. Rival 1 is Wyatt
  // Whitlock (0 + 5), rival 33 Wyatt Granger (1 + 5).
  const int surname = (number / names + 5 * first) % CountOf(kSurnames);
  return std::string{kFirstNames[first]} + " " + kSurnames[surname];
}

}  // namespace

LeagueTables::LeagueTables(const Catalog& /*catalog*/) {
  for (int league = 0; league < kLeagues; ++league) names.push_back("league.rank." + ToText(league));
  // Runs to kLeagues inclusive, giving nine badges for eight leagues.
  for (int badge = 0; badge <= kLeagues; ++badge)
    badges.push_back(Sprite::Named("badge-" + ToText(badge), kBadgeSize));
  for (const char* flag : kFlags) flags.push_back(Sprite::Named(std::string{"flag-"} + flag, kFlagSize));

  rivals.resize(kLeagues);
  for (int league = 0; league < kLeagues; ++league) {
    for (int place = 0; place < kRivalsPerLeague; ++place) {
      const int number = league * kRivalsPerLeague + place;
      // Places 2, 5, 8 and so on take handles, 33 in each league.
      const std::string name = RivalName(number, place % 3 == 2);
      RankData& rival = CreateAsset<RankData>(name);
      rival.PlayerName = name;
      // 7 and 16 share no factor, so any 16 neighbours in a league fly 16 different flags. Rival
      // 101, in league 1, gets 708 % 16 = 4, france.
      rival.FlagIndex = (number * 7 + league) % CountOf(kFlags);
      // Flag and FlagIndex must name the same flag, so both come from one index.
      rival.Flag = flags[rival.FlagIndex];
      rivals[league].emplace_back(rival);
    }
  }
}

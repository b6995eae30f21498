/*
 * Loads levels by name, checks them and keeps them for later callers. LevelNamed reads a file on
 * the first request; ReadLevel fills in the kind, weapon and surroundings, hands each fight to
 * ReadFight, and checks the fights together once all are in. The start and the key spot come last,
 * since they are measured from the first fight's seat.
 */
#include "content/levels/LevelFile.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "content/levels/Daylight.h"
#include "content/levels/FightReader.h"
#include "content/levels/Setting.h"
#include "platform/text/Json.h"

namespace {

constexpr std::string_view kFolder = "levels";
// From the first cover's seat.
constexpr Vec3 kStartOffset{0.6f, 0, -4.5f};
constexpr Vec3 kKeyOffset{-0.9f, 2.7f, 7};
constexpr std::size_t kTutorialBottles = 5;

// Each in the order of its enumeration.
const std::vector<std::string_view> kKindNames{"gunfight", "tutorial", "boss", "duel",
                                               "bonus",    "horse",    "train"};
// The index found here is cast straight to the enumeration, so a name out of order would quietly
// select another weapon.
const std::vector<std::string_view> kWeaponNames{"pistol", "rifle"};
const std::vector<std::string_view> kChallengeNames{"headShots",   "mostShots", "blastKills", "finish",
                                                    "mostSeconds", "deaths",    "combo"};

std::vector<ChallengeDescription> ReadChallenges(const Json& list) {
  std::vector<ChallengeDescription> challenges;
  for (const Json& entry : list.Items()) {
    entry.AllowOnly({"kind", "value"});
    const auto kind = static_cast<ChallengeKind>(entry["kind"].IndexIn(kChallengeNames));
    // Finishing has no amount to reach, so a value given for it is not read.
    challenges.push_back({kind, kind == ChallengeKind::Finish ? 0 : entry["value"].Int()});
  }
  return challenges;
}

// Refuses the fights that could not be played to their end.
void CheckFights(const Json& list, const LevelDescription& level) {
  if (level.fights.empty()) list.Refuse("expected at least one fight");
  // ReadFight adds one fight for each entry, in order, so the same index serves both lists.
  const std::vector<Json> entries = list.Items();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FightDescription& fight = level.fights[i];
    const bool teaches = level.kind == LevelKind::Tutorial && i == 0;
    if (fight.bottles.size() != (teaches ? kTutorialBottles : 0)) {
      entries[i].Refuse("five bottles belong in a tutorial's first fight, and none anywhere else");
    }
    // A wave alone is not enough, because it takes a death to send in its next man.
    if (fight.enemies.empty() && fight.bossHides.empty() && !teaches)
      entries[i].Refuse("there is nobody to fight");
    if (fight.wave && i + 1 < entries.size())
      entries[i]["wave"].Refuse("only the last fight can have a wave");
    if (!fight.bossHides.empty() && !level.boss) entries[i]["bossHides"].Refuse("this is no boss level");
  }
  // The boss needs somewhere to be in the last fight, or the level could end without him. The
  // check for an empty list above lets back() be used here.
  if (level.boss && level.fights.back().bossHides.empty())
    entries.back().Refuse("the boss needs \"bossHides\" here");
  if (level.kind == LevelKind::Duel && (entries.size() != 1 || level.fights[0].enemies.size() != 1)) {
    list.Refuse("a duel is one fight against one enemy");
  }
}

}  // namespace

// Both names are checked while the file is at hand; DressLevel later uses the setting it finds
// without a test.
void ReadSurroundings(const Json& file, LevelDescription& level) {
  level.setting = file["setting"].Text();
  if (!FindSetting(level.setting))
    file["setting"].Refuse(fmt::format("no setting is named \"{}\"", level.setting));
  level.light = file["light"].Text();
  if (!FindDaylight(level.light)) file["light"].Refuse(fmt::format("no light is named \"{}\"", level.light));
}

LevelDescription ReadLevel(const Json& file, std::string name) {
  file.AllowOnly({"mission", "kind", "weapon", "setting", "light", "boss", "challenges", "fights"});
  LevelDescription level{.name = std::move(name), .mission = file["mission"].Text()};
  if (file.Has("kind")) level.kind = static_cast<LevelKind>(file["kind"].IndexIn(kKindNames));
  // Must be set before the fights are read, because enemies carry rifles by default in a rifle
  // level.
  level.weapon = static_cast<LevelWeapon>(file["weapon"].IndexIn(kWeaponNames));
  ReadSurroundings(file, level);
  if (level.kind == LevelKind::Boss) {
    file["boss"].AllowOnly({"name", "outfit"});
    level.boss = {file["boss"]["name"].Text(), file["boss"]["outfit"].Int()};
  }
  level.challenges = ReadChallenges(file["challenges"]);
  for (const Json& fight : file["fights"].Items()) ReadFight(fight, level);
  CheckFights(file["fights"], level);

  const Placement& seat = level.fights.front().cover.seat;
  const bool walksUp = !level.IsRide() && level.kind != LevelKind::Duel;
  // With a seat at {0, 0, 10} and a yaw of 0, the player starts at {0.6, 0, 5.5}. On a ride or in
  // a duel he is at the seat from the beginning.
  level.start = {walksUp ? seat.ToWorld(kStartOffset) : seat.position, seat.yaw};
  level.keySpot = seat.ToWorld(kKeyOffset);
  return level;
}

const LevelDescription& LevelNamed(std::string_view name) {
  // A map does not move its entries as it grows, so references handed out earlier stay valid. The
  // transparent comparison lets find take the view without building a string.
  static std::map<std::string, LevelDescription, std::less<>> levels;
  auto found = levels.find(name);
  if (found == levels.end()) {
    const Json file = Json::Load(fmt::format("{}/{}.json", kFolder, name));
    found = levels.emplace(name, ReadLevel(file, std::string(name))).first;
  }
  return found->second;
}

std::vector<std::string> LevelNames(std::string_view prefix) {
  std::vector<std::string> names;
  for (const std::string& file : ListAssets(kFolder, ".json")) {
    // Drops the folder and the extension: "levels/Level01.json" becomes "Level01", the form that
    // LevelNamed takes. An empty prefix matches every name.
    std::string name = std::filesystem::path(file).stem().string();
    if (name.starts_with(prefix)) names.push_back(std::move(name));
  }
  return names;
}

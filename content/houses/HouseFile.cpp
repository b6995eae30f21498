/*
 * Turns a house's JSON file into a HouseDescription, checking each field as it goes and refusing
 * bad values at the field that holds them. ReadHouse fills the level first, then the parts, then
 * the defence, whose wave supplies the entrances and posts that the battles pick from. Houses
 * reads the whole folder once and keeps the result for the life of the program.
 */
#include "content/houses/HouseFile.h"

#include <fmt/core.h>

#include "content/levels/FightReader.h"
#include "content/levels/LevelFile.h"
#include "content/models/Prop.h"
#include "platform/math/Numbers.h"
#include "platform/storage/AssetFiles.h"
#include "platform/text/Json.h"

namespace {

constexpr std::string_view kFolder = "houses";
constexpr std::string_view kMission = "houses.mission";
constexpr int kBattles = 5;
// Over the middle of its front, where a building's sign would be; never so high that it leaves the view.
constexpr float kMarkerRise = 0.55f;  // of its height
constexpr float kMarkerLowest = 1.8f;
constexpr float kMarkerHighest = 4.5f;
// From the seat, as in a level.
constexpr Vec3 kStartOffset{0.6f, 0, -4.5f};
const std::vector<std::string_view> kWeaponNames{"pistol", "rifle"};

Vec3 ReadGround(const Json& value) {
  const std::vector<Json> numbers = value.Items();
  // The indexing below relies on Refuse throwing. The height is not in the file and is set to 0.
  if (numbers.size() != 2) value.Refuse("expected [x, z]");
  return {numbers[0].Float(), 0, numbers[1].Float()};
}

Vec3 ReadPoint(const Json& value) {
  const std::vector<Json> numbers = value.Items();
  if (numbers.size() != 3) value.Refuse("expected [x, y, z]");
  return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

HousePart ReadPart(const Json& entry) {
  entry.AllowOnly({"name", "model", "at", "yaw", "scale", "hammers"});
  HousePart part{.name = entry["name"].Text(),
                 .prop = {entry["model"].Text(),
                          {ReadGround(entry["at"]), entry.Float("yaw", 0)},
                          entry.Float("scale", 1)},
                 .hammers = entry["hammers"].Int()};
  const Prop* prop = FindProp(part.prop.model);
  if (!prop) entry["model"].Refuse(fmt::format("no prop is named \"{}\"", part.prop.model));
  // A missing scale counts as 1, so only a written one can be refused here.
  if (part.prop.scale <= 0) entry["scale"].Refuse("expected a number above 0");
  if (part.hammers < 1) entry["hammers"].Refuse("expected 1 or more");
  // Uses the height after scaling: 4 m puts the marker at 2.2, while 2 m would give 1.1 and is
  // raised to 1.8, and 10 m would give 5.5 and is lowered to 4.5.
  part.markerHeight =
      std::clamp(prop->bounds.max.y * part.prop.scale * kMarkerRise, kMarkerLowest, kMarkerHighest);
  return part;
}

// Each battle sends `count` men to some of the defence's posts, from all of its entrances.
WaveDescription ReadBattle(const Json& entry, const WaveDescription& ground) {
  entry.AllowOnly({"count", "posts"});
  WaveDescription battle{
      .kind = EnemyKind::Ducker, .count = entry["count"].Int(), .entrances = ground.entrances};
  if (battle.count < 1) entry["count"].Refuse("expected 1 or more");
  for (const Json& post : entry["posts"].Items()) {
    const int index = post.Int();
    if (index < 0 || index >= CountOf(ground.posts)) {
      post.Refuse(fmt::format("the defence has posts 0 to {}", CountOf(ground.posts) - 1));
    }
    // Posts are copied in the order listed, and a post listed twice is added twice.
    battle.posts.push_back(ground.posts[index]);
  }
  if (battle.posts.empty()) entry["posts"].Refuse("expected at least one post");
  return battle;
}

void ReadPrize(const Json& prize, HouseDescription& house) {
  prize.AllowOnly({"stars", "character"});
  // Equal answers mean both or neither, and both cases are refused. With a character the stars
  // stay 0.
  if (prize.Has("character") == prize.Has("stars"))
    prize.Refuse("expected either \"stars\" or \"character\"");
  if (prize.Has("character")) house.character = prize["character"].Int();
  house.stars = prize.Int("stars", 0);
}

}  // namespace

HouseDescription ReadHouse(const Json& file) {
  file.AllowOnly({"name", "code", "number", "setting", "light", "weapon", "view", "prize", "purchase",
                  "parts", "defence", "battles"});
  HouseDescription house{
      .name = file["name"].Text(), .code = file["code"].Text(), .number = file["number"].Int()};
  if (house.number < 1 || house.number > 99) file["number"].Refuse("expected 1 to 99");
  // Replaces the whole level, so it has to come before anything else is read into it.
  house.level = {.name = house.name, .mission = std::string(kMission)};
  ReadSurroundings(file, house.level);
  // The place in kWeaponNames becomes the enum value, so that list must keep the order of
  // LevelWeapon.
  house.level.weapon = static_cast<LevelWeapon>(file["weapon"].IndexIn(kWeaponNames));

  file["view"].AllowOnly({"from", "at"});
  house.viewFrom = ReadPoint(file["view"]["from"]);
  house.viewAt = ReadPoint(file["view"]["at"]);
  ReadPrize(file["prize"], house);
  file["purchase"].AllowOnly({"stars", "hammers"});
  house.starPrice = file["purchase"]["stars"].Int();
  house.hammersBought = file["purchase"]["hammers"].Int();

  for (const Json& part : file["parts"].Items()) {
    house.parts.push_back(ReadPart(part));
    // The level gets its own copy of each prop as a landmark, beside the part itself.
    house.level.landmarks.push_back(house.parts.back().prop);
  }
  if (house.parts.empty()) file["parts"].Refuse("expected at least one part");

  ReadFight(file["defence"], house.level);
  // A reference into the fights, valid only while no fight is added. The battles below need its
  // wave, so both checks come before them.
  FightDescription& defence = house.level.fights.front();
  if (!defence.enemies.empty()) file["defence"]["enemies"].Refuse("the battles bring the enemies");
  if (!defence.wave) file["defence"].Refuse("expected a \"wave\" with the entrances and posts");
  for (const Json& battle : file["battles"].Items())
    house.battles.push_back(ReadBattle(battle, *defence.wave));
  if (house.battles.size() != kBattles) file["battles"].Refuse(fmt::format("expected {} battles", kBattles));
  // The defence keeps its wave of every entrance and post, so that the land around keeps their paths clear.

  const Placement& seat = defence.cover.seat;
  // The offset is in the seat's own axes, so the start turns with the cover and faces the same
  // way.
  house.level.start = {seat.ToWorld(kStartOffset), seat.yaw};
  house.level.keySpot = seat.ToWorld({0, 2.7f, 7});
  return house;
}

const std::vector<HouseDescription>& Houses() {
  // If a file is refused, the exception leaves this unset and the next call reads everything
  // again. Once set, the list never changes, which lets the registered scenes hold references to
  // its houses.
  static const std::vector<HouseDescription> houses = [] {
    std::vector<HouseDescription> read;
    for (const std::string& file : ListAssets(kFolder, ".json")) read.push_back(ReadHouse(Json::Load(file)));
    // Sorting makes the order depend on the numbers and not on how the files are listed.
    std::ranges::sort(read, {}, &HouseDescription::number);
    return read;
  }();
  return houses;
}

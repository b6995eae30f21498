/*
 * Turns one fight of a level's JSON into a FightDescription, with its places moved from the seat's
 * own axes into world space. Props, and whatever the gunmen hide behind, go straight into the
 * level's list; the enemies, wave, hides, barrels and bottles collect in the fight, which joins
 * the level once it is complete. Props are read before the other places, since those may name a
 * spot on them. Bad input goes to Refuse, and the code after such a call counts on its not
 * returning.
 */
#include "content/levels/FightReader.h"

#include <fmt/core.h>

#include <map>

#include "content/levels/LevelDescription.h"
#include "content/models/Prop.h"
#include "platform/math/Numbers.h"
#include "platform/text/Json.h"

namespace {

// Halfway between the 0.5 and 1.4 m that CoverDescription allows for, so a cover set here can be
// up to 0.9 m deep.
constexpr float kCoverGap = 0.95f;  // from a gunman's feet to the middle of what he hides behind
constexpr int kMostInARow = 40;

// In the order of the enumeration.
const std::vector<std::string_view> kEnemyKindNames{"ducker", "patrol", "lookout", "rider"};

// [x, z] on the ground, or [x, y, z].
Vec3 ReadOffset(const Json& value) {
  const std::vector<Json> numbers = value.Items();
  if (numbers.size() == 2) return {numbers[0].Float(), 0, numbers[1].Float()};
  if (numbers.size() != 3) value.Refuse("expected [x, z] or [x, y, z]");
  return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

// Checking the name here lets ReadPoint and the dressing use the result of FindProp without a
// test.
std::string ReadModelName(const Json& value) {
  std::string model = value.Text();
  if (!FindProp(model)) value.Refuse(fmt::format("no prop is named \"{}\"", model));
  return model;
}

EnemyKind ReadEnemyKind(const Json& value) { return static_cast<EnemyKind>(value.IndexIn(kEnemyKindNames)); }

class FightReader {
 public:
  FightReader(LevelDescription& level, Placement seat) : _level(level), _seat(seat) {
    // Offsets start from the ground even when the seat is raised: from a seat at {10, 3, 20} with
    // a yaw of 0, [2, 5] is {12, 0, 25}.
    _ground = {Flattened(seat.position), seat.yaw};
  }

  FightDescription Read(const Json& entry) {
    FightDescription fight{.cover = {.seat = _seat, .leftHanded = entry.Bool("leftHanded", false)}};
    if (entry.Has("cover")) AddCover(entry["cover"], _seat);
    for (const Json& prop : entry.Items("props")) AddProp(prop);
    for (const Json& enemy : entry.Items("enemies")) fight.enemies.push_back(ReadEnemy(enemy));
    if (entry.Has("wave")) fight.wave = ReadWave(entry["wave"]);
    for (const Json& hide : entry.Items("bossHides")) fight.bossHides.push_back(ReadHide(hide));
    for (const Json& barrel : entry.Items("barrels")) fight.barrels.push_back(ReadPoint(barrel));
    for (const Json& bottle : entry.Items("bottles")) fight.bottles.push_back(ReadPoint(bottle));
    return fight;
  }

 private:
  // An offset from the ground under the seat, or a spot of one of this fight's props: "saloon.balcony".
  Vec3 ReadPoint(const Json& value) const {
    if (!value.IsText()) return _ground.ToWorld(ReadOffset(value));
    const std::string text = value.Text();
    const std::size_t dot = text.find('.');
    const auto named = _namedProps.find(text.substr(0, dot));
    // Without a dot, the name part is the whole text and might match a prop, so the dot is tested
    // as well. The first dot splits the text, so a prop whose name has a dot cannot be found.
    if (dot == std::string::npos || named == _namedProps.end()) {
      value.Refuse(fmt::format("\"{}\" names no prop of this fight", text));
    }
    const PropDescription& prop = named->second;
    const Prop::Spot* spot = FindProp(prop.model)->FindSpot(text.substr(dot + 1));
    if (!spot) value.Refuse(fmt::format("a {} has no spot named \"{}\"", prop.model, text.substr(dot + 1)));
    return prop.place.ToWorld(spot->position * prop.scale);
  }

  Placement FacingPlayer(Vec3 position) const {
    const Vec3 toSeat = _seat.position - position;
    // A yaw of 0 faces along z, hence x before z. A gunman 10 m straight ahead of a seat with a
    // yaw of 0 gets 180. Height plays no part.
    return {position, Degrees(std::atan2(toSeat.x, toSeat.z))};
  }

  // The player's own cover is recognised by its position, which matches exactly because Read
  // passes the seat itself.
  void AddCover(const Json& model, const Placement& gunman) {
    // The player sees his own cover from behind the gunman, and the enemies' from in front.
    const float yaw = gunman.position == _seat.position ? gunman.yaw : gunman.yaw + 180;
    _level.props.push_back({ReadModelName(model), {gunman.ToWorld({0, 0, kCoverGap}), yaw}});
  }

  void AddProp(const Json& entry) {
    entry.AllowOnly({"model", "name", "at", "yaw", "scale", "count", "step"});
    PropDescription prop{ReadModelName(entry["model"]),
                         {ReadPoint(entry["at"]), _seat.yaw + entry.Float("yaw", 0)},
                         entry.Float("scale", 1)};
    if (prop.scale <= 0) entry["scale"].Refuse("expected a number above 0");
    // Stored before the row is laid, so the name stands for the first piece of the row. A later
    // prop of the same name is still placed, but cannot be referred to.
    _namedProps.emplace(entry.Text("name", prop.model), prop);

    const int count = entry.Int("count", 1);
    if (count < 1 || count > kMostInARow) entry["count"].Refuse(fmt::format("expected 1 to {}", kMostInARow));
    const Vec3 step = count > 1 ? ReadOffset(entry["step"]) : Vec3{0};
    for (int i = 0; i < count; ++i) {
      _level.props.push_back(prop);
      // The step follows the prop's own yaw and ignores its scale: at a yaw of 90, a step of [0,
      // 2] moves each piece 2 m along x.
      prop.place.position = prop.place.ToWorld(step);
    }
  }

  Placement ReadStand(const Json& entry) {
    const Placement stand = FacingPlayer(ReadPoint(entry["at"]));
    if (entry.Has("behind")) AddCover(entry["behind"], stand);
    return stand;
  }

  Placement ReadHide(const Json& entry) {
    entry.AllowOnly({"at", "behind"});
    return ReadStand(entry);
  }

  EnemyDescription ReadEnemy(const Json& entry) {
    entry.AllowOnly({"kind", "at", "behind", "route", "rifle"});
    // Fields are filled in order, so ReadStand has already added this enemy's cover when the
    // outfit counts the props. After 12 props, a first enemy with a cover gets 13 + 0, and a
    // second 14 + 1 = 15. Adding a prop therefore changes the outfits of the enemies read after
    // it.
    EnemyDescription enemy{.kind = ReadEnemyKind(entry["kind"]),
                           .place = ReadStand(entry),
                           .rifle = entry.Bool("rifle", _level.weapon == LevelWeapon::Rifle),
                           .outfit = CountOf(_level.props) + _enemiesRead++};
    if (enemy.kind == EnemyKind::Patrol || enemy.kind == EnemyKind::Rider) {
      enemy.route = {enemy.place.position};
      for (const Json& point : NonEmpty(entry["route"])) enemy.route.push_back(ReadPoint(point));
    }
    return enemy;
  }

  WaveDescription ReadWave(const Json& entry) {
    entry.AllowOnly({"kind", "count", "entrances", "posts"});
    WaveDescription wave{.kind = ReadEnemyKind(entry["kind"]), .count = entry["count"].Int()};
    if (wave.kind != EnemyKind::Ducker && wave.kind != EnemyKind::Rider) {
      entry["kind"].Refuse("a wave is made of duckers or riders");
    }
    if (wave.count < 1) entry["count"].Refuse("expected 1 or more");
    for (const Json& point : NonEmpty(entry["entrances"]))
      wave.entrances.push_back(FacingPlayer(ReadPoint(point)));
    for (const Json& post : NonEmpty(entry["posts"])) wave.posts.push_back(ReadHide(post));
    return wave;
  }

  static std::vector<Json> NonEmpty(const Json& list) {
    std::vector<Json> items = list.Items();
    if (items.empty()) list.Refuse("expected at least one place");
    return items;
  }

  LevelDescription& _level;
  Placement _seat;
  Placement _ground;
  std::map<std::string, PropDescription> _namedProps;  // the first of each name
  int _enemiesRead = 0;
};

}  // namespace

// Each fight has its own reader, so a prop's name is known only within its fight.
void ReadFight(const Json& entry, LevelDescription& level) {
  entry.AllowOnly(
      {"seat", "yaw", "cover", "leftHanded", "props", "enemies", "wave", "bossHides", "barrels", "bottles"});
  FightReader reader(level, {ReadOffset(entry["seat"]), entry.Float("yaw", 0)});
  level.fights.push_back(reader.Read(entry));
}

/*
 * Fills the land round a level with props and works out where its fights take place. A Dresser
 * first turns the level's props and landmarks into taken plots, and its walks, camera room, lines
 * of fire and routes into lanes. It then draws models and places from dice seeded by the level's
 * name, and tests them against those plots. Rings go first and the scatter fits in round them; on
 * a ride, one straight road replaces the lanes. All draws share one sequence, so adding or moving
 * one changes what is drawn after it.
 */
#include "content/levels/Dressing.h"

#include "content/levels/Setting.h"
#include "content/models/Ground.h"
#include "content/models/Prop.h"
#include "content/shapes/Dice.h"
#include "platform/math/Numbers.h"

namespace {

constexpr float kHorizonRadius = 100;
constexpr float kAnkleHeight = 0.42f;  // anything lower is in nobody's way
constexpr float kLaneHalfWidth = 1.3f;
constexpr float kCameraRoom = 5;   // behind a seat or the start
constexpr float kClearAhead = 30;  // nothing grows out of an enemy's head
constexpr int kTries = 8;

// The ground that something takes up: a turned rectangle.
struct Plot {
  Vec2 centre;
  Vec2 ahead;     // a unit vector
  Vec2 halfSize;  // across and ahead

  Vec2 Across() const { return {ahead.y, -ahead.x}; }
  // Half the length of the rectangle's shadow on a unit axis. A plot that faces {0, 1} with a half
  // size of {1, 3} reaches 1 along x and 3 along y.
  float ReachAlong(Vec2 axis) const {
    return halfSize.x * std::abs(glm::dot(Across(), axis)) + halfSize.y * std::abs(glm::dot(ahead, axis));
  }
  // Two rectangles are apart exactly when their shadows are apart along one of their four side
  // directions. The comparison is strict, so plots that only touch do not overlap.
  bool Overlaps(const Plot& other) const {
    return std::ranges::all_of(std::array{ahead, Across(), other.ahead, other.Across()}, [&](Vec2 axis) {
      return std::abs(glm::dot(other.centre - centre, axis)) < ReachAlong(axis) + other.ReachAlong(axis);
    });
  }
};

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

// The middle of a model's bounds need not be where the prop stands, so it is scaled and turned
// too. Bounds of 4 by 2 m at a scale of 1.5 give a half size of {3, 1.5}. The model must be a
// known one.
Plot PlotOf(const PropDescription& prop) {
  const Bounds& bounds = FindProp(prop.model)->bounds;
  return {OnGround(prop.place.ToWorld(bounds.Centre() * prop.scale)),
          OnGround(AngleAxis(prop.place.yaw, kUp) * kForward), OnGround(bounds.Size()) * prop.scale / 2.0f};
}

// The strip runs on by its half width at both ends: 10 m with a half width of 1.3 has a half
// length of 6.3. If both ends are one point, it becomes a square, which avoids dividing by 0.
Plot Lane(Vec3 from, Vec3 to, float halfWidth = kLaneHalfWidth) {
  const Vec2 run = OnGround(to - from);
  const float length = glm::length(run);
  return {OnGround(from + to) / 2.0f,
          length > 0 ? run / length : Vec2{0, 1},
          {halfWidth, length / 2 + halfWidth}};
}

std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t seed = 0;
  // Unsigned, so that a long name wraps round in a defined way and a byte above 127 counts the
  // same where char is signed. "ab" gives 97 * 31 + 98 = 3105.
  for (const char letter : name) seed = seed * 31 + static_cast<unsigned char>(letter);
  return seed;
}

class Dresser {
 public:
  explicit Dresser(const LevelDescription& level) : _level(level), _dice(SeedOf(level.name)) {
    for (const PropDescription& prop : level.props) _taken.push_back(PlotOf(prop));
    for (const PropDescription& prop : level.landmarks) _taken.push_back(PlotOf(prop));
    Vec3 from = level.start.position;
    _lanes.push_back(Lane(from, from, kCameraRoom));
    for (const FightDescription& fight : level.fights) {
      _lanes.push_back(Lane(from, fight.cover.seat.position, 2 * kLaneHalfWidth));
      KeepClear(fight);
      from = fight.cover.seat.position;
    }
  }

  Dressing Dress(const Setting& setting) {
    for (const Setting::Ring& ring : setting.rings) {
      if (ring.radius > kHorizonRadius || !_level.IsRide()) AddRing(ring);
    }
    if (_level.IsRide()) {
      DressRide(setting);
    } else {
      for (const Setting::Scatter& scatter : setting.scatter) {
        // Each fight gets the full count: a scatter of 20 in a level of three fights asks for 60
        // things, and then 10 more from the start.
        for (const FightDescription& fight : _level.fights)
          StrewAhead(scatter, fight.cover.seat, scatter.count);
        // Now and then a camera looks back at the player.
        StrewAhead(scatter, {_level.start.position, _level.start.yaw + 180}, scatter.count / 2);
      }
    }
    return std::move(_dressing);
  }

 private:
  void KeepClear(const FightDescription& fight) {
    const Placement& seat = fight.cover.seat;
    _lanes.push_back(Lane(seat.position, seat.ToWorld({0, 0, -kCameraRoom}), 1.6f * kLaneHalfWidth));
    _lanes.push_back(Lane(seat.position, seat.ToWorld({0, 0, kClearAhead})));
    for (const Vec3& target : TargetsOf(fight)) _lanes.push_back(Lane(seat.position, target));
    for (const EnemyDescription& enemy : fight.enemies) {
      for (std::size_t i = 0; i < enemy.route.size(); ++i) {
        // The route is closed: three points give the legs 0-1, 1-2 and 2-0. An empty route never
        // gets here, so nothing is divided by 0.
        const Vec3 next = enemy.route[(i + 1) % enemy.route.size()];
        _lanes.push_back(Lane(enemy.route[i], next));
        // The lanes to the targets cover the ends of each leg. This one covers its middle, where
        // an enemy passes on the move.
        _lanes.push_back(Lane(seat.position, (enemy.route[i] + next) / 2.0f));
      }
    }
    if (!fight.wave) return;
    for (const Placement& entrance : fight.wave->entrances) {
      // Which post is free depends on who has died, so every entrance needs a clear way to every
      // post.
      for (const Placement& post : fight.wave->posts)
        _lanes.push_back(Lane(entrance.position, post.position));
    }
  }

  bool InALane(const Plot& plot) const {
    return std::ranges::any_of(_lanes, [&](const Plot& lane) { return lane.Overlaps(plot); });
  }

  bool TryToAdd(const PropDescription& prop) {
    const Plot plot = PlotOf(prop);
    // Low things may lie in a lane, but not on a taken plot. They are not recorded as taken, so
    // they may overlap each other, and a later tall thing may stand over them.
    const bool isLow = FindProp(prop.model)->bounds.max.y < kAnkleHeight;
    if (!isLow && InALane(plot)) return false;
    if (std::ranges::any_of(_taken, [&](const Plot& taken) { return taken.Overlaps(plot); })) return false;
    if (!isLow) _taken.push_back(plot);
    _dressing.near.push_back(prop);
    return true;
  }

  void AddRing(const Setting::Ring& ring) {
    // A radius of 50 and a pitch of 10 give 314 / 10, so 31 pieces about 11.6 degrees apart.
    const int count = RoundToInt(2 * kPi * ring.radius / ring.pitch);
    const float unevenness = ring.jitter > 0 ? 1 : 0;
    const float firstBearing = _dice.Between(0, 360);
    const Vec3 centre = CentreOf(_level);
    for (int i = 0; i < count; ++i) {
      const float bearing = firstBearing + 360.0f * static_cast<float>(i) / static_cast<float>(count);
      const Vec3 position =
          Placement{centre, bearing}.ToWorld({0, 0, ring.radius + _dice.Spread(ring.jitter)});
      const PropDescription prop{std::string(_dice.Pick(ring.models)),
                                 {position, bearing + unevenness * _dice.Spread(40)},
                                 1 + unevenness * _dice.Spread(0.2f)};
      const Plot plot = PlotOf(prop);
      // Only the lanes make gaps in a ring. Taken plots are not asked about, so neighbouring
      // pieces may touch.
      if (InALane(plot)) continue;
      if (ring.radius > kHorizonRadius) {
        _dressing.horizon.push_back(prop);
      } else {
        _dressing.near.push_back(prop);
        _taken.push_back(plot);
      }
    }
  }

  PropDescription Pick(const Setting::Scatter& scatter, Vec3 position, float builtYaw) {
    const std::string model(_dice.Pick(scatter.models));
    if (scatter.kind != Setting::Scatter::Wild) return {model, {position, builtYaw}};
    return {model, {position, _dice.Between(0, 360)}, _dice.Between(0.75f, 1.25f)};
  }

  bool IsThere(const std::string& model) const {
    return std::ranges::count(_level.props, model, &PropDescription::model) > 0 ||
           std::ranges::count(_dressing.near, model, &PropDescription::model) > 0;
  }

  // Thickest straight ahead, where the narrow screen looks, and thinning out to the sides.
  void StrewAhead(const Setting::Scatter& scatter, const Placement& seat, int count) {
    constexpr float kSpread = 45;
    constexpr float kTurnedToStreet = 40;
    // The level's file chooses the buildings in the middle of the picture.
    const Plot composedView = Lane(seat.position, seat.ToWorld({0, 0, 50}), 4);
    for (int i = 0; i < count; ++i) {
      // After 8 failures the thing is given up, so the count is an upper limit and a crowded level
      // cannot stall the loop.
      for (int attempt = 0; attempt < kTries; ++attempt) {
        const float bearing = _dice.Spread(kSpread) + _dice.Spread(kSpread);
        const float distance = _dice.Between(scatter.nearest, scatter.farthest);
        const Vec3 position = Placement{seat.position, seat.yaw + bearing}.ToWorld({0, 0, distance});
        // Turns in steps of 20 degrees: a bearing of 33 rounds to 2 steps and gives 40.
        const float builtYaw = seat.yaw + kTurnedToStreet * std::round(bearing / (kTurnedToStreet / 2)) / 2;
        const PropDescription prop = Pick(scatter, Flattened(position), builtYaw);
        if (scatter.kind == Setting::Scatter::OneEach && IsThere(prop.model)) continue;
        if (scatter.kind != Setting::Scatter::Wild && composedView.Overlaps(PlotOf(prop))) continue;
        if (TryToAdd(prop)) break;
      }
    }
  }

  void LayTracks() {
    constexpr float kSecondLine = 3.6f;
    constexpr float kPoleLine = -6.2f;
    const float trackLength = FindProp("track")->bounds.Size().z;
    // Pieces are placed by their middles, so the first one starts at z = 0. The line joins up with
    // the next period exactly only if the period is a whole number of pieces.
    for (int piece = 0; trackLength * (piece + 0.5f) < ground::kPeriod; ++piece) {
      const float z = trackLength * (piece + 0.5f);
      for (const float x : {0.0f, kSecondLine}) _dressing.near.push_back({"track", {{x, 0, z}}});
    }
    for (int pole = 0; 2 * trackLength * pole < ground::kPeriod; ++pole) {
      const float z = 2 * trackLength * pole;
      _dressing.near.push_back({"telegraphPole", {{kPoleLine, 0, z}}});
    }
  }

  // What would surround a level runs along both sides of a ride.
  void LineTheRoad(const Setting::Ring& ring) {
    constexpr float kAside = 24;
    constexpr float kScale = 2.1f;  // fewer and larger, since so many are in view at once
    for (const float side : {-1.0f, 1.0f}) {
      for (int place = 0; ring.pitch * kScale * place < ground::kPeriod; ++place) {
        const float z = ring.pitch * kScale * place;
        const Vec3 position{side * (kAside + _dice.Spread(ring.jitter / 2)), 0, z};
        _dressing.near.push_back({std::string(_dice.Pick(ring.models)), {position, side * 90}, kScale});
      }
    }
  }

  void DressRide(const Setting& setting) {
    constexpr float kRoadHalfWidth = 6.5f;
    constexpr float kWidest = 30;
    constexpr float kReachShare = 0.3f;
    _taken.clear();  // the level's own props travel with the player
    if (_level.kind == LevelKind::Train) LayTracks();
    // Replaces the lanes of the fights. The horizon rings are tested against those, so Dress adds
    // them before it calls DressRide.
    _lanes = {Lane({0, 0, 0}, {0, 0, ground::kPeriod}, kRoadHalfWidth)};
    for (const Setting::Ring& ring : setting.rings) {
      if (ring.radius < kHorizonRadius) LineTheRoad(ring);
    }
    for (const Setting::Scatter& scatter : setting.scatter) {
      // The division drops the remainder: a count of 40 becomes 16, and 2 becomes 0. A farthest of
      // 60 gives a reach of 18.
      StrewAlong(scatter, scatter.count * 2 / 5, std::min(scatter.farthest * kReachShare, kWidest));
    }
    // On a bare road, what flies past underfoot is what shows the speed.
    if (_level.kind == LevelKind::Horse) StrewAlong(setting.scatter.back(), 60, kRoadHalfWidth / 2);
  }

  // The horse's extra call reaches 3.25 m to each side, inside the road's half width of 6.5, so a
  // tall model centred there is turned down and low ones get in.
  void StrewAlong(const Setting::Scatter& scatter, int count, float reach) {
    for (int i = 0; i < count; ++i) {
      for (int attempt = 0; attempt < kTries; ++attempt) {
        const Vec3 position{_dice.Spread(reach), 0, _dice.Between(0, ground::kPeriod)};
        if (TryToAdd(Pick(scatter, position, position.x > 0 ? 90 : -90))) break;
      }
    }
  }

  const LevelDescription& _level;
  Dice _dice;
  std::vector<Plot> _taken;
  std::vector<Plot> _lanes;
  Dressing _dressing;
};

}  // namespace

// The setting must be a known one, which ReadSurroundings checks when the level is read.
Dressing DressLevel(const LevelDescription& level) {
  return Dresser(level).Dress(*FindSetting(level.setting));
}

// The middle of the box round the seats and targets, not their average, so many targets in one
// corner do not pull it over.
Vec3 CentreOf(const LevelDescription& level) {
  Bounds field;
  for (const FightDescription& fight : level.fights) {
    field.Include(fight.cover.seat.position);
    for (const Vec3& target : TargetsOf(fight)) field.Include(target);
  }
  return Flattened(field.Centre());
}

std::vector<Vec3> GunmenOf(const FightDescription& fight) {
  std::vector<Vec3> places;
  for (const EnemyDescription& enemy : fight.enemies) {
    // A route begins with the enemy's own place, so adding both would list that place twice.
    if (enemy.route.empty()) places.push_back(enemy.place.position);
    places.insert(places.end(), enemy.route.begin(), enemy.route.end());
  }
  for (const Placement& hide : fight.bossHides) places.push_back(hide.position);
  if (fight.wave) {
    for (const Placement& post : fight.wave->posts) places.push_back(post.position);
  }
  return places;
}

std::vector<Vec3> TargetsOf(const FightDescription& fight) {
  std::vector<Vec3> places = GunmenOf(fight);
  places.insert(places.end(), fight.barrels.begin(), fight.barrels.end());
  places.insert(places.end(), fight.bottles.begin(), fight.bottles.end());
  return places;
}

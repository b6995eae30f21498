#include "content/saga/TrailLand.h"

#include <string_view>

#include "content/levels/LevelFile.h"
#include "content/models/Prop.h"
#include "content/shapes/Dice.h"
#include "content/shapes/Palette.h"
#include "platform/math/Numbers.h"

namespace trail {
namespace {

using namespace palette;

constexpr float kCell = kAreaPitch / 12;  // of the ground's grid
constexpr float kReach = 22 * kCell;      // from the middle to either side of the ground
constexpr float kEndReach =
    6 * kCell;                     // more ground before the first area and after the last, for the wide view
constexpr int kSceneryPieces = 3;  // to an area
constexpr int kPlantsAtStop = 4;

// How little the sun models the ground (0 as on anything else, 1 not at all), and how much of its patches'
// colour the soil takes, at least and at most.
constexpr float kSoftSun = 0.45f;
constexpr float kPatchShare = 0.12f;
constexpr float kPatchSpread = 0.3f;

constexpr Color kRedEarth = Color::Hex(0xDDAE7A);
constexpr Color kPrairie = Color::Hex(0xD6B674);

struct Piece {
  std::string_view model;
  float scale;
};

// How the land of a level looks on the map: its ground, what marks its stops, and what grows around them.
struct Country {
  std::string_view setting;
  Color soil, patches, slopes;
  std::vector<Piece> landmarks;  // taken in turn by the stops of that land
  Piece bossLandmark;
  std::vector<Piece> plants;
};

const std::vector<Country>& Countries() {
  static const std::vector<Country> countries{
      {"town",
       kSand,
       kDirt,
       kPaleRock,
       {{"store", 0.3f},
        {"sheriff", 0.3f},
        {"church", 0.26f},
        {"waterTower", 0.3f},
        {"barber", 0.3f},
        {"house", 0.33f},
        {"jail", 0.3f},
        {"postOffice", 0.3f},
        {"cottage", 0.33f}},
       {"saloon", 0.34f},
       {{"saguaro", 0.38f}, {"pricklyPear", 0.9f}, {"bush", 0.8f}, {"rock", 0.9f}}},
      {"ranch",
       kPrairie,
       kSage,
       kPaleRock,
       {{"stable", 0.27f}, {"haystack", 0.5f}},
       {"stable", 0.3f},
       {{"cottonwood", 0.36f}, {"bush", 0.8f}, {"haystack", 0.4f}, {"fence", 0.4f}}},
      {"desert",
       kSand,
       kDirt,
       kPaleRock,
       {{"wagon", 0.42f}, {"deadTree", 0.5f}, {"well", 0.6f}},
       {"wagon", 0.5f},
       {{"saguaro", 0.42f}, {"youngSaguaro", 0.55f}, {"skull", 0.9f}, {"rock", 1.0f}}},
      {"pueblo",
       kSand,
       kPaleRock,
       kPaleRock,
       {{"adobe", 0.33f}, {"mission", 0.28f}},
       {"mission", 0.32f},
       {{"saguaro", 0.38f}, {"agave", 1.0f}, {"pricklyPear", 0.9f}}},
      {"canyon",
       kRedEarth,
       kPaleRock,
       kRock,
       {{"hoodoo", 0.3f}, {"arch", 0.19f}, {"tallCliff", 0.19f}},
       {"arch", 0.22f},
       {{"hoodoo", 0.16f}, {"outcrop", 0.4f}, {"saguaro", 0.36f}, {"rock", 1.0f}}},
      {"mine",
       kRedEarth,
       kDirt,
       kRock,
       {{"headframe", 0.27f}, {"stampMill", 0.24f}, {"scaffold", 0.5f}, {"orePile", 0.6f}},
       {"mineEntrance", 0.18f},
       {{"pine", 0.32f}, {"outcrop", 0.4f}, {"pine", 0.28f}, {"rock", 1.0f}}},
      {"fort",
       kSand,
       kDirt,
       kPaleRock,
       {{"watchtower", 0.3f}, {"blockhouse", 0.32f}, {"barracks", 0.26f}},
       {"blockhouse", 0.36f},
       {{"pine", 0.32f}, {"bush", 0.8f}, {"rock", 0.9f}}},
      {"highlands",
       kPrairie,
       kSage,
       kSage,
       {{"shack", 0.4f}, {"cottage", 0.33f}},
       {"cottage", 0.36f},
       {{"pine", 0.36f}, {"pine", 0.3f}, {"bush", 0.8f}, {"outcrop", 0.36f}}},
      {"railway",
       kSand,
       kStone,
       kPaleRock,
       {{"station", 0.28f}, {"waterTower", 0.3f}, {"boxcar", 0.34f}, {"signal", 0.42f}},
       {"locomotive", 0.36f},
       {{"pine", 0.32f}, {"telegraphPole", 0.32f}, {"bush", 0.8f}, {"rock", 0.9f}}},
  };
  return countries;
}

const Country& CountryOf(std::string_view setting) {
  for (const Country& country : Countries()) {
    if (country.setting == setting) return country;
  }
  return Countries().front();
}

// Far off, either side of the valley; the larger ones further out.
constexpr Piece kMesas[] = {{"tallCliff", 0.3f}, {"buttes", 0.15f}, {"mesa", 0.1f}, {"tableland", 0.07f}};

struct Stop {
  Vec3 place;  // in the map's space, on the valley floor
  const Country* country;
  bool boss = false;
};

std::vector<Stop> Stops() {
  const std::vector<std::string> levels = LevelNames("Level");
  std::vector<Stop> stops;
  for (int i = 0; i < kAreas * kStopsInArea; ++i) {
    const Vec3 inArea = StopPlace(i % kStopsInArea);
    Stop stop{.place = {inArea.x, kGroundTop, static_cast<float>(i / kStopsInArea) * kAreaPitch + inArea.z},
              .country = &Countries().front()};
    if (i < CountOf(levels)) {
      const LevelDescription& level = LevelNamed(levels[i]);
      stop.country = &CountryOf(level.setting);
      stop.boss = level.boss.has_value();
    }
    stops.push_back(stop);
  }
  return stops;
}

// The same curve as the map's path line: pinned to the first and last stops and rounding off the others.
std::vector<Vec3> TrailThrough(const std::vector<Stop>& stops) {
  constexpr int kSteps = 8;
  const int last = CountOf(stops) - 1;
  const auto point = [&](int i) {
    if (i < 0) return 2.f * stops[0].place - stops[1].place;
    if (i > last) return 2.f * stops[last].place - stops[last - 1].place;
    return stops[i].place;
  };
  std::vector<Vec3> trail;
  for (int span = 0; span < last; ++span) {
    for (int step = 0; step < kSteps || (span == last - 1 && step == kSteps); ++step) {
      const float done = static_cast<float>(step) / kSteps;
      const float outerBefore = (1 - done) * (1 - done) * (1 - done) / 6;
      const float outerAfter = done * done * done / 6;
      const auto inner = [](float d) { return d * d * (d / 2 - 1) + 2.f / 3; };
      trail.push_back(point(span - 1) * outerBefore + point(span) * inner(done) +
                      point(span + 1) * inner(1 - done) + point(span + 2) * outerAfter);
    }
  }
  return trail;
}

float Hash(int x, int z) {
  auto h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float SmoothStep(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// Smooth bumps between 0 and 1, one to a unit.
float Noise(float x, float z) {
  const int x0 = FloorToInt(x), z0 = FloorToInt(z);
  const float tx = SmoothStep(0, 1, x - static_cast<float>(x0)),
              tz = SmoothStep(0, 1, z - static_cast<float>(z0));
  return Lerp(Lerp(Hash(x0, z0), Hash(x0 + 1, z0), tx), Lerp(Hash(x0, z0 + 1), Hash(x0 + 1, z0 + 1), tx), tz);
}

class Land {
 public:
  explicit Land(std::vector<Stop> stops) : _stops(std::move(stops)), _trail(TrailThrough(_stops)) {}

  const std::vector<Stop>& Stops() const { return _stops; }
  const std::vector<Vec3>& Trail() const { return _trail; }

  float FromTrail(Vec2 point) const { return Nearest(_trail, point); }
  float FromStops(Vec2 point) const {
    float nearest = 1e9f;
    for (const Stop& stop : _stops) nearest = std::min(nearest, glm::distance(point, Flat(stop.place)));
    return nearest;
  }

  // Flat along the trail, rising into hills either side, and beyond them into the high country, which
  // stands in flat-topped steps like the mesas.
  float Height(Vec2 point) const {
    constexpr float kStep = 2.4f;
    const float away = FromTrail(point);
    const float bumps = Noise(point.x / 6, point.y / 6), swell = Noise(point.x / 15 + 7, point.y / 15 + 3);
    float height = kGroundTop - 0.12f + 0.08f * bumps;
    height += SmoothStep(4.5f, 10, away) * (0.8f + 2.8f * swell);
    const float high = SmoothStep(12, 30, away) * (2 + 11 * swell * (0.5f + bumps));
    const float steps = std::floor(high / kStep);
    height += kStep * (steps + SmoothStep(0.7f, 1, high / kStep - steps));
    return height;
  }

  // The country of the stops nearest along the trail, blended between them.
  Color SoilAt(float z, Color Country::*part) const {
    if (z <= _stops.front().place.z) return _stops.front().country->*part;
    for (size_t i = 1; i < _stops.size(); ++i) {
      const Stop &before = _stops[i - 1], &after = _stops[i];
      if (z > after.place.z) continue;
      const float share = SmoothStep(before.place.z, after.place.z, z);
      return Lerp(before.country->*part, after.country->*part, share);
    }
    return _stops.back().country->*part;
  }

  static Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
  static float Nearest(const std::vector<Vec3>& points, Vec2 point) {
    float nearest = 1e9f;
    for (const Vec3& on : points) nearest = std::min(nearest, glm::distance(point, Flat(on)));
    return nearest;
  }

 private:
  std::vector<Stop> _stops;
  std::vector<Vec3> _trail;
};

float AreaStart(int area) { return static_cast<float>(area) * kAreaPitch - kAreaPitch / 2; }

Shape Ground(const Land& land, int area) {
  const float low = AreaStart(area) - (area == 0 ? kEndReach : 0);
  const float high = AreaStart(area) + kAreaPitch + (area == kAreas - 1 ? kEndReach : 0);
  const int columns = RoundToInt(2 * kReach / kCell), rows = RoundToInt((high - low) / kCell);
  std::vector<Vec3> corners;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      Vec2 at{-kReach + static_cast<float>(column) * kCell, low + static_cast<float>(row) * kCell};
      // A little out of line, so that the grid never shows; the same on both sides of an area's edge.
      const int line = RoundToInt(at.y / kCell);
      if (column > 0 && column < columns) at.x += (Hash(column, line + 91) - 0.5f) * 0.9f;
      if (row > 0 && row < rows) at.y += (Hash(column + 37, line) - 0.5f) * 0.9f;
      corners.push_back({at.x, land.Height(at), at.y});
    }
  }

  const auto corner = [&](int column, int row) { return corners[row * (columns + 1) + column]; };

  // The soil blends smoothly from corner to corner, so that mostly the lie of the land tells one facet from
  // the next; and the sun is softened on it, so that the trail, its stops and landmarks catch the eye first.
  const auto soilAt = [&](Vec3 at) {
    const float blotch = Noise(at.x / 3.5f + 11, at.z / 3.5f + 5);
    return Lerp(land.SoilAt(at.z, &Country::soil), land.SoilAt(at.z, &Country::patches),
                kPatchShare + kPatchSpread * blotch);
  };
  Shape ground;
  const auto addFace = [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 middle = (a + b + c) / 3.f;
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    const float steepness = 1 - std::abs(normal.y);
    const float raised = SmoothStep(kGroundTop + 0.3f, kGroundTop + 1.2f, middle.y);
    const Color slopes = land.SoilAt(middle.z, &Country::slopes);
    // Banded cliffs, darker the lower they are.
    const float band = Noise(0, middle.y * 1.3f);
    Shape::Face& face = ground.AddTriangle(a, b, c, kSand).faces.back();
    face.glow = kSoftSun;
    for (int i = 0; i < 3; ++i) {
      Color color = soilAt(face.corners[i]);
      color = Lerp(color, slopes, raised * SmoothStep(0.06f, 0.25f, steepness));
      color = Lerp(color, kRock, raised * SmoothStep(0.25f, 0.5f, steepness));
      color = Lerp(color, kDarkRock, raised * SmoothStep(0.45f, 0.8f, steepness) * (0.12f + 0.22f * band));
      face.colors[i] = color;
    }
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 a = corner(column, row), b = corner(column, row + 1), c = corner(column + 1, row + 1),
                 d = corner(column + 1, row);
      if ((row + column) % 2 == 0) {
        addFace(a, b, c);
        addFace(a, c, d);
      } else {
        addFace(a, b, d);
        addFace(b, c, d);
      }
    }
  }
  return ground.Mottle(0.01f, 17 + area).Move(0, 0, -static_cast<float>(area) * kAreaPitch);
}

// Dashes along the whole trail, under the path line that covers them as far as the player has come.
void AddTrailAhead(const Land& land, std::vector<Shape>& grounds) {
  constexpr float kGap = 0.75f;
  constexpr float kDash = 0.36f;
  constexpr float kWidth = 0.13f;
  const std::vector<Vec3>& trail = land.Trail();
  float along = 0;
  for (size_t i = 1; i < trail.size(); ++i) {
    const Vec3 from = trail[i - 1], to = trail[i];
    const float length = glm::distance(Land::Flat(from), Land::Flat(to));
    const Vec3 ahead = Normalized(Flattened(to - from));
    const Vec3 side = glm::cross(kUp, ahead) * (kWidth / 2);
    for (; along < length; along += kGap) {
      const Vec3 middle = Lerp(from, to, along / length);
      const int area = std::clamp(RoundToInt(middle.z / kAreaPitch), 0, kAreas - 1);
      const float y = land.Height(Land::Flat(middle)) + 0.04f;
      const Vec3 back =
          Vec3{middle.x, y, middle.z - static_cast<float>(area) * kAreaPitch} - ahead * (kDash / 2);
      const Vec3 front = back + ahead * kDash;
      const Color color = Lerp(land.SoilAt(middle.z, &Country::soil), kLeather, 0.42f);
      grounds[area].AddQuad(back - side, front - side, front + side, back + side, color);
    }
    along -= length;
  }
}

struct Scenery {
  static constexpr float kScale = 0.8f;  // of every piece's own

  explicit Scenery(const Land& land) : land(land), pieces(kAreas * kSceneryPieces) {}

  // At a point of the map, on the ground there.
  void Put(Piece piece, Vec2 at, float yaw, float sink = 0.05f) {
    const Prop* prop = FindProp(piece.model);
    if (!prop) return;
    const int area = std::clamp(RoundToInt(at.y / kAreaPitch), 0, kAreas - 1);
    const float inArea = at.y - static_cast<float>(area) * kAreaPitch;
    const int part = std::clamp(FloorToInt((inArea + kAreaPitch / 2) / (kAreaPitch / kSceneryPieces)), 0,
                                kSceneryPieces - 1);
    Shape shape = prop->shape;
    shape.Scale(piece.scale * kScale).Yaw(yaw).Move(at.x, land.Height(at) - sink, inArea);
    pieces[area * kSceneryPieces + part] += shape;
    taken.push_back(at);
  }

  float FromTaken(Vec2 point) const {
    float nearest = 1e9f;
    for (const Vec2& at : taken) nearest = std::min(nearest, glm::distance(point, at));
    return nearest;
  }

  const Land& land;
  std::vector<Shape> pieces;
  std::vector<Vec2> taken;
};

// Beside the stop, wherever it is furthest from the trail, the other stops and the landmarks already placed,
// and whole within sight of a phone held upright: neither cut by its sides nor below the area's first stop,
// where the bottom of the screen and the back button are.
Vec2 LandmarkPlace(const Scenery& scenery, const Stop& stop) {
  constexpr int kTries = 16;
  constexpr float kDistance = 2.9f;
  constexpr float kInSight = 5.6f;
  constexpr float kOutOfSight = 4;  // of the score, for each metre out of sight
  const Vec2 centre = Land::Flat(stop.place);
  const float areaStart = std::round(centre.y / kAreaPitch) * kAreaPitch + StopPlace(0).z;
  Vec2 best = centre + Vec2{kDistance, 0};
  float bestScore = -1e9f;
  for (int i = 0; i < kTries; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kTries;
    const Vec2 at = centre + kDistance * Vec2{std::cos(angle), std::sin(angle)};
    float score = std::min(
        {scenery.land.FromTrail(at), scenery.land.FromStops(at) - 0.5f, scenery.FromTaken(at) - 1.2f});
    score -= kOutOfSight * std::max(std::abs(at.x) - kInSight, 0.f);
    score -= kOutOfSight * std::max(areaStart - at.y, 0.f);
    // Below a stop on the screen, it would stand in front of the one behind.
    score += 0.1f * std::sin(angle);
    if (score > bestScore) {
      bestScore = score;
      best = at;
    }
  }
  return best;
}

void AddPlants(Scenery& scenery, const Stop& stop, Dice& dice) {
  constexpr int kTries = 12;
  const Vec2 centre = Land::Flat(stop.place);
  for (int plant = 0; plant < kPlantsAtStop; ++plant) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const float angle = dice.Between(0, 2 * kPi);
      const Vec2 at = centre + dice.Between(2, 8.5f) * Vec2{std::cos(angle), std::sin(angle)};
      if (scenery.land.FromTrail(at) < 1.2f || scenery.land.FromStops(at) < 1.5f ||
          scenery.FromTaken(at) < 1.3f)
        continue;
      Piece piece = dice.Pick(stop.country->plants);
      piece.scale *= dice.Between(0.8f, 1.15f);
      scenery.Put(piece, at, dice.Between(0, 360));
      break;
    }
  }
}

void AddMesas(Scenery& scenery, Dice& dice) {
  constexpr int kLayers = 6;
  for (int area = 0; area < kAreas; ++area) {
    for (const float side : {-1.f, 1.f}) {
      for (int layer = 0; layer < kLayers; ++layer) {
        const float z = static_cast<float>(area) * kAreaPitch + dice.Spread(kAreaPitch / 2);
        const float x = side * (14 + 6 * static_cast<float>(layer) + dice.Spread(2));
        Piece piece = kMesas[layer % std::size(kMesas)];
        piece.scale *= dice.Between(0.85f, 1.25f);
        scenery.Put(piece, {x, z}, dice.Between(-40, 40) + (side > 0 ? 180 : 0), 1.5f);
      }
    }
  }
}

std::vector<AreaLand> MakeLand() {
  const Land land(Stops());
  std::vector<Shape> grounds;
  for (int area = 0; area < kAreas; ++area) grounds.push_back(Ground(land, area));
  AddTrailAhead(land, grounds);

  Scenery scenery(land);
  Dice dice(36);
  std::vector<int> turns(Countries().size());
  for (const Stop& stop : land.Stops()) {
    const auto country = static_cast<size_t>(stop.country - Countries().data());
    const Piece landmark = stop.boss
                               ? stop.country->bossLandmark
                               : stop.country->landmarks[turns[country]++ % stop.country->landmarks.size()];
    scenery.Put(landmark, LandmarkPlace(scenery, stop), dice.Spread(25));
  }
  for (const Stop& stop : land.Stops()) AddPlants(scenery, stop, dice);
  AddMesas(scenery, dice);

  std::vector<AreaLand> areas;
  for (int area = 0; area < kAreas; ++area) {
    AreaLand& land = areas.emplace_back();
    land.ground = grounds[area].ToMesh();
    for (int part = 0; part < kSceneryPieces; ++part) {
      land.scenery.push_back(scenery.pieces[area * kSceneryPieces + part].ToMesh());
    }
  }
  return areas;
}

}  // namespace

Vec3 StopPlace(int stopInArea) {
  // The trail swings from side to side one and a half times in an area; its stops lie evenly along it, so
  // that no two crowd each other where it turns.
  constexpr int kSteps = 600;
  const auto at = [](float along) {
    return Vec3{std::sin(along * 3 * kPi) * 3.8f, kStopHeight, (along - 0.5f) * 24.4f};
  };
  static const std::vector<Vec3> places = [&] {
    std::vector<float> length{0};
    for (int step = 1; step <= kSteps; ++step) {
      const float along = static_cast<float>(step) / kSteps;
      length.push_back(length.back() + glm::distance(at(along), at(along - 1.f / kSteps)));
    }
    std::vector<Vec3> stops;
    int step = 0;
    for (int stop = 0; stop < kStopsInArea; ++stop) {
      const float wanted = (static_cast<float>(stop) + 0.5f) / kStopsInArea * length.back();
      while (length[step + 1] < wanted) ++step;
      const float share = (wanted - length[step]) / (length[step + 1] - length[step]);
      stops.push_back(at((static_cast<float>(step) + share) / kSteps));
    }
    return stops;
  }();
  return places.at(stopInArea);
}

bool IsBossStop(int stop) {
  static const std::vector<Stop> stops = Stops();
  return stop >= 0 && stop < CountOf(stops) && stops[stop].boss;
}

const std::vector<AreaLand>& TrailLand() {
  static const std::vector<AreaLand> land = MakeLand();
  return land;
}

}  // namespace trail

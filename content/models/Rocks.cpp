// From pebbles to mesas.
#include <span>

#include "content/models/PropMakers.h"
#include "content/shapes/Dice.h"
#include "content/shapes/Shapes.h"

using namespace palette;
using namespace shapes;

namespace {

// One bed of rock: how far out and how high its top edge is, as shares of the whole.
struct Bed {
  float reach;
  float top;
  // Colours the band of rock that rises to this bed's edge from the one below. The first bed has
  // nothing below it, so the tables leave its colour out.
  Color color;
};

constexpr Color kCreamRock = Color::Hex(0xDBA87C);
constexpr Color kTanRock = Color::Hex(0xC4835A);
constexpr Color kPlumRock = Color::Hex(0x96564A);
constexpr Color kClayRock = Color::Hex(0xAE6546);

// Bed tables run from top 0 to top 1 in rising order. Here the wide first beds make a sloping
// skirt, and the nearly equal ones above it a steep wall.
constexpr Bed kMesaBeds[] = {
    {1, 0},
    {0.74f, 0.2f, kTanRock},
    {0.58f, 0.42f, kRock},
    {0.56f, 0.56f, kPlumRock},
    {0.55f, 0.62f, kCreamRock},
    {0.53f, 0.88f, kRock},
    {0.48f, 1, kPaleRock},
};
constexpr Bed kCliffBeds[] = {
    {1.1f, 0},
    {1, 0.14f, kTanRock},
    {0.99f, 0.36f, kPlumRock},
    {0.92f, 0.41f, kCreamRock},
    {0.93f, 0.66f, kClayRock},
    {0.86f, 0.7f, kCreamRock},
    {0.88f, 0.93f, kTanRock},
    {0.78f, 1, kCreamRock},
};
constexpr Bed kLedgeBeds[] = {
    {1.14f, 0},
    {1.02f, 0.24f, kTanRock},
    {0.92f, 0.55f, kClayRock},
    {0.95f, 0.68f, kPlumRock},
    {1.05f, 0.9f, kTanRock},
    {0.98f, 1, kCreamRock},
};
// The neck narrows to 0.4 and then jumps to 0.8 within a twentieth of the height, which makes the
// overhanging cap.
constexpr Bed kHoodooBeds[] = {
    {1, 0},
    {0.72f, 0.2f, kTanRock},
    {0.6f, 0.44f, kClayRock},
    {0.68f, 0.52f, kCreamRock},
    {0.42f, 0.74f, kTanRock},
    {0.4f, 0.82f, kPlumRock},
    {0.8f, 0.87f, kClayRock},
    {0.62f, 1, kTanRock},
};

// Points round a ragged, squarish outline about 1 across.
std::vector<Vec3> RaggedOutline(int corners, float raggedness, Dice& dice) {
  std::vector<Vec3> outline;
  for (int i = 0; i < corners; ++i) {
    // A quarter step of jitter is too little for neighbours to change places, so the corners stay
    // in order round the outline.
    const float angle = 2 * kPi * (static_cast<float>(i) + dice.Spread(0.25f)) / static_cast<float>(corners);
    const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
    // Pushes the diagonals out to turn a circle into a rounded square: the factor is 1 along an
    // axis and about 1.19 at 45 degrees, where both fourth powers are 0.25.
    const float squareness = std::pow(std::pow(direction.x, 4.0f) + std::pow(direction.z, 4.0f), -0.25f);
    outline.push_back(direction * squareness * (0.5f + dice.Spread(raggedness)));
  }
  return outline;
}

// Layered rock with a level top.
Shape Strata(Vec3 size, std::span<const Bed> beds, int corners, float raggedness, std::uint32_t seed) {
  // The shape depends on the order of the draws as well as on the seed, so an extra draw reshapes
  // the rocks built here.
  Dice dice(seed);
  const std::vector<Vec3> outline = RaggedOutline(corners, raggedness, dice);
  Shape rock;
  std::vector<Vec3> below;
  for (const Bed& bed : beds) {
    // Foot and top stay level; the beds between them waver.
    const float warp = bed.top > 0 && bed.top < 1 ? 0.018f : 0;
    std::vector<Vec3> edge;
    for (const Vec3& point : outline) {
      // Each bed reuses the same outline, so corner i of one ring lies over corner i of the next
      // and the quads can join them by index.
      edge.push_back(point * (bed.reach + dice.Spread(0.035f)) + Vec3{0, bed.top + dice.Spread(warp), 0});
    }
    // Empty on the first pass, which only lays down the foot ring.
    for (std::size_t i = 0; i < below.size(); ++i) {
      const std::size_t next = (i + 1) % below.size();
      rock.AddQuad(below[i], edge[i], edge[next], below[next], bed.color);
    }
    below = edge;
  }
  for (std::size_t i = 0; i < below.size(); ++i) {
    // The fan meets at height 1, which is flat only because the last bed's top is 1. It has to be
    // added before the scaling below. No underside is made.
    rock.AddTriangle(below[i], kUp, below[(i + 1) % below.size()], kDirt);
  }
  return rock.Scale(size).Mottle(0.045f, seed);
}

// Sunk by 1 to bury the foot, so a height of 34 shows 33.
Prop Mesa(Vec3 size, std::uint32_t seed) { return {Strata(size, kMesaBeds, 12, 0.09f, seed).Move(0, -1, 0)}; }

Prop Buttes() {
  Prop buttes = Mesa({44, 46, 40}, 5);
  return buttes.Add(Mesa({20, 36, 20}, 9), {21, 0, -3});
}

Prop Column(Vec3 size, int corners, std::uint32_t seed) {
  return Prop{Strata(size, kCliffBeds, corners, 0.05f, seed)}.AddSolid({0, 0, 0}, size * Vec3{0.8f, 1, 0.8f});
}

// Columns of several heights that lean on each other.
Prop Cliff(Vec3 size, std::uint32_t seed) {
  Prop cliff;
  cliff.Add(Column(size * Vec3{0.72f, 1, 0.85f}, 11, seed), size * Vec3{-0.1f, 0, 0.07f});
  cliff.Add(Column(size * Vec3{0.44f, 0.78f, 0.7f}, 8, seed + 10), size * Vec3{0.28f, 0, -0.05f}, 20);
  return cliff.Add(Column(size * Vec3{0.34f, 0.55f, 0.45f}, 7, seed + 20), size * Vec3{-0.3f, 0, -0.28f}, 35);
}

// A shelf of rock with room for gunmen along its front.
Prop Ledge(Vec3 size, std::uint32_t seed) {
  Prop ledge{Strata(size, kLedgeBeds, 11, 0.04f, seed)};
  ledge.shape += Rock({1.5f, 1.2f, 1.2f}, kClayRock, seed).Move(size * Vec3{-0.4f, 0, -0.42f} + kUp * 0.5f);
  ledge.shape += Rock({1, 0.7f, 0.9f}, kCreamRock, seed + 1).Move(size * Vec3{0.25f, 0, -0.54f} + kUp * 0.3f);
  ledge.AddSolid({0, 0, 0}, size * Vec3{0.88f, 1, 0.88f});
  // Spots stand on the top, 0.85 in from the nominal front edge at -Z. With a depth of 5 that is Z
  // -1.65, while the solid reaches to -2.2.
  const Vec3 middle{0, size.y, 0.85f - size.z / 2};
  const Vec3 aside{size.x * 0.26f, 0, 0};
  ledge.spots = {{"left", middle - aside}, {"top", middle}, {"right", middle + aside}};
  return ledge;
}

Prop Hoodoo() {
  return Prop{Strata({3.6f, 8.5f, 3.4f}, kHoodooBeds, 7, 0.04f, 3)}.AddSolid({0, 0, 0}, {1.8f, 8, 1.8f});
}

Prop Arch() {
  constexpr float kTop = 7.2f;
  Prop arch;
  arch.Add(Column({4, 7.9f, 4.2f}, 9, 21), {-4.5f, 0, 0})
      .Add(Column({4.4f, 8.8f, 4.2f}, 9, 22), {4.7f, 0, 0});
  arch.shape += Rock({3.6f, 2.6f, 3}, kClayRock, 23).Turn(0, 0, 32).Move(-2.7f, 5.5f, 0);
  arch.shape += Rock({3.8f, 2.6f, 3}, kTanRock, 24).Turn(0, 0, -28).Move(2.7f, 5.6f, 0);
  arch.shape += Strata({8.4f, 1.3f, 3.2f}, kLedgeBeds, 12, 0.03f, 4).Move(0, kTop - 1.3f, 0);
  // Strata leaves the bottom open, which would show from under the arch, so a panel facing down
  // closes it 0.02 above the span's foot.
  arch.shape += Panel(7.6f, 2.8f, kPlumRock).Turn(-90, 0, 0).Move(0, kTop - 1.28f, 0);
  arch.AddSolid({0, 5.9f, 0}, {8, kTop - 5.9f, 2.8f});
  arch.spots = {{"left", {-1.7f, kTop, -0.9f}}, {"top", {0, kTop, -0.9f}}, {"right", {1.7f, kTop, -0.9f}}};
  return arch;
}

Prop Outcrop() {
  Prop rocks{Rock({3.2f, 2.6f, 2.8f}, kClayRock, 14).Move(0, 1.25f, 0)};
  rocks.shape += Rock({2, 1.5f, 1.8f}, kTanRock, 15).Move(1.7f, 0.7f, -0.6f);
  rocks.shape += Rock({1.2f, 0.8f, 1.1f}, kTanRock, 16).Move(-1.6f, 0.38f, -0.8f);
  return rocks.AddSolid({0, 0, 0}, {2.3f, 2.2f, 2}).AddSolid({1.7f, 0, -0.6f}, {1.4f, 1.2f, 1.3f});
}

Prop Pebbles() {
  // Faces turned to the ground stay out of sight, so they are dropped.
  Prop pebbles{Taper({0.3f, 0.22f}, {0.16f, 0.1f}, 0.12f, kTanRock).Without(-kUp).Move(0, 0.05f, 0)};
  pebbles.shape += Cone(0.11f, 0.09f, kDirt.Shaded(0.85f), 4).Without(-kUp).Yaw(30).Move(0.34f, 0.04f, 0.15f);
  return pebbles;
}

}  // namespace

// Props are built only when a maker is called, and fixed seeds give the same rock each time.
std::vector<PropMaker> RockProps() {
  return {
      {"pebbles", Pebbles},
      {"rock",
       [] {
         return Prop{Rock({1, 0.55f, 0.85f}, kTanRock, 7).Move(0, 0.24f, 0)};
       }},
      {"outcrop", Outcrop},
      {"hoodoo", Hoodoo},
      {"arch", Arch},
      {"lowLedge",
       [] {
         return Ledge({5, 2, 4}, 31);
       }},
      {"ledge",
       [] {
         return Ledge({6.5f, 3.6f, 5}, 32);
       }},
      {"highLedge",
       [] {
         return Ledge({7, 5.6f, 6}, 33);
       }},
      {"cliff",
       [] {
         return Cliff({14, 11, 10}, 41);
       }},
      {"tallCliff",
       [] {
         return Cliff({13, 17, 11}, 42);
       }},
      {"mesa",
       [] {
         return Mesa({110, 34, 70}, 1);
       }},
      {"tableland",
       [] {
         return Mesa({170, 24, 80}, 2);
       }},
      {"buttes", Buttes},
  };
}

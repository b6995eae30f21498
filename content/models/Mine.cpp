/*
 * Builds the scenery of a gold mine and lists it as names paired with builder functions. Platform
 * and CartTrack also serve as parts of larger props here, while pieces from elsewhere come through
 * PropNamed, which makes them on demand. Shapes, solids and spots are set separately, so a height
 * changed in one has to be changed in the others too.
 */
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

// 6 m of narrow track along Z.
Prop CartTrack() {
  Prop track{Block({1.15f, 0.05f, 0.2f}, kDarkTimber).Move(0, 0, -2.6f).Repeat(8, {0, 0, 0.75f})};
  track.shape += Block({0.07f, 0.11f, 6}, kSteel).Move(0.36f, 0, 0).Pair();
  return track;
}

// A timbered adit in a face of rock, with a shelf above it.
Prop MineEntrance() {
  Prop mine;
  mine.Add(PropNamed("ledge"), {0, 0, 3.3f}, 0, 1.2f).Add(PropNamed("cliff"), {0, 0, 8.5f});
  mine.Add(CartTrack(), {0, 0, -3});
  mine.shape += Block({2.8f, 2.8f, 1.2f}, kTimber).Move(0, 0, 0.45f);
  // The block behind ends at z = 0.45 - 0.6 = -0.15, so the dark panel stands 0.02 in front of it.
  // In one plane the two would flicker.
  mine.shape += Panel(2.6f, 2.7f, kGloom).Glow().Move(0, 1.35f, -0.17f);
  mine.shape += Post(2.9f, 0.36f, kTimber).Move(1.4f, 0, -0.25f).Pair();
  mine.shape += Strut({1.3f, 2, -0.25f}, {0.6f, 2.75f, -0.25f}, 0.18f, kPlank).Pair();
  mine.shape += Beam({-1.95f, 2.9f, -0.25f}, {1.95f, 2.9f, -0.25f}, 0.42f, kTimber);
  mine.shape += Signboard("GOLD MINE", 3, 0.7f, kParchment, kBarnRed).Turn(0, 0, 2).Move(0, 3.45f, -0.25f);
  mine.shape += Lantern().Scale(1.3f).Move(1.8f, 2.35f, -0.45f).Pair();
  mine.AddSolid({0, 0, 0.45f}, {3.1f, 3.1f, 1.2f});
  mine.spots.push_back({"door", {0, 0, -1}});
  return mine;
}

// A deck on legs, with a rail along its front.
Prop Platform(float width, float height, int tiers) {
  Prop platform{Trestle(width, width - 0.4f, height - 0.2f, tiers, kTimber)};
  platform.shape += Deck(width + 0.4f, width + 0.4f, kPlank).Move(0, height, 0);
  platform.shape += Railing(width + 0.2f, kTimber).Move(0, height, -width / 2 - 0.1f);
  platform.shape += Post(0.95f, 0.13f, kTimber).Move(width / 2 + 0.1f, height, -width / 2 - 0.1f).Pair();
  platform.shape += Ladder(height + 0.4f, kPalePlank).Turn(8, -90, 0).Move(width / 2 + 0.7f, 0, 0);
  // The top of the solid is level with `height`, where the feet of the deck spot go. Legs, rail
  // and ladder get no solid.
  platform.AddSolid({0, height - 0.18f, 0}, {width + 0.4f, 0.18f, width + 0.4f});
  platform.spots = {{"deck", {0, height, 0.5f - width / 2}}};
  return platform;
}

Prop Headframe() {
  constexpr float kDeck = 3.8f;
  constexpr float kUpper = 5;
  Prop frame = Platform(3.8f, kDeck, 1);
  frame.shape += Trestle(2.2f, 1, kUpper, 2, kDarkTimber).Move(0, kDeck, 0.7f);
  // Scale widens the wheel along its axle, which lies on x until Yaw turns it; after Yaw the
  // stretch would run across the wheel. The middle is at 3.8 + 5 + 0.5 = 9.3, where the line to
  // the cask ends.
  frame.shape += Wheel(1.2f, kIron, kRust).Scale({2.5f, 1, 1}).Yaw(90).Move(0, kDeck + kUpper + 0.5f, 0.7f);
  frame.shape += Strut({1.15f, 1.2f, 0.7f}, {1.15f, kDeck + kUpper + 0.5f, 0.7f}, 0.05f, kBlackIron);
  frame.shape += Cask(0.45f, 0.8f, kRust).Move(1.15f, 0.5f, 0.7f);
  frame.shape += Lantern().Scale(1.3f).Move(-2, kDeck + 1.1f, -2);
  return frame;
}

// 12 m of high bridge along X.
Prop TrestleBridge() {
  constexpr float kHeight = 4.6f;
  Prop bridge{Trestle(2.8f, 2, kHeight - 0.2f, 1, kTimber).Move(-4.5f, 0, 0).Repeat(3, {4.5f, 0, 0})};
  bridge.shape += Deck(12, 2.4f, kPlank).Move(0, kHeight, 0);
  bridge.shape += Strut({-6, kHeight + 0.8f, -1.1f}, {6, kHeight + 0.8f, -1.1f}, 0.08f, kTimber).Ring(2);
  bridge.shape += Post(0.9f, 0.11f, kTimber).Move(-6, kHeight, -1.1f).Repeat(5, {3, 0, 0}).Ring(2);
  bridge.Add(PropNamed("oreCart"), {4.4f, kHeight, 0});
  bridge.AddSolid({0, kHeight - 0.18f, 0}, {12, 0.18f, 2.4f});
  // Assigned after Add, so the list replaces any spots that came with the ore cart, whose solids
  // stay.
  bridge.spots = {
      {"left", {-2.2f, kHeight, -0.5f}}, {"top", {0, kHeight, -0.5f}}, {"right", {2.2f, kHeight, -0.5f}}};
  return bridge;
}

// Sheds that step down a slope, where the ore is crushed.
Prop StampMill() {
  Prop mill;
  float z = 0;
  // z is the front of the current shed and grows by its depth, giving fronts at 0, 3 and 6.
  // Windows sit 1.1 below their own roof and so clear the roof before them: 4.3 against 2.8 for
  // the second shed.
  for (const Vec3& size : {Vec3{8, 2.8f, 3}, Vec3{6.4f, 5.4f, 3}, Vec3{4.6f, 8.2f, 4}}) {
    const Vec3 foot{0, 0, z + size.z / 2};
    mill.shape += Walls(size, Siding::Boards, kGreyPlank).Move(foot);
    mill.shape += Deck(size.x + 0.5f, size.z + 0.5f, kRust).Move(foot + Vec3{0, size.y + 0.02f, 0});
    mill.shape += Window(0.9f, 0.9f, kTimber).Move(size.x * 0.3f, size.y - 1.1f, z).Pair();
    mill.AddSolid(foot, size);
    z += size.z;
  }
  mill.shape += Door(1.8f, 2.2f, kDarkTimber, kTimber);
  mill.shape += Cylinder(0.35f, 11, kBlackIron, 6).Move(3, 5.5f, 7.5f);
  mill.fixtures = {{Prop::Fixture::Steam, {3, 11.1f, 7.5f}}};
  // The heights repeat the 2.8 and 5.4 of the first two sheds and must follow them.
  mill.spots = {{"roofLeft", {-2.4f, 2.8f, 0.6f}},
                {"roofRight", {2.4f, 2.8f, 0.6f}},
                {"top", {0, 5.4f, 3.6f}},
                {"door", {0, 0, -1}}};
  return mill;
}

Prop OrePile() {
  Prop pile{Lathe({{1.8f, 0}, {1.1f, 0.8f}, {0.4f, 1.4f}, {0, 1.5f}}, kStone.Shaded(0.8f), 7).Mottle(0.1f)};
  pile.shape += Cone(0.2f, 0.25f, kGold, 4).Glow(0.4f).Move(0, 0.75f, 1.15f).Ring(5);
  // The box is smaller than the heap, 1.9 across against 3.6 at the foot and 0.9 high against 1.5,
  // so the thin skirt and the peak stop nothing.
  return pile.AddSolid({0, 0, 0}, {1.9f, 0.9f, 1.9f});
}

}  // namespace

std::vector<PropMaker> MineProps() {
  return {
      {"mineEntrance", MineEntrance},
      {"cartTrack", CartTrack},
      {"scaffold", [] { return Platform(2.4f, 2.8f, 1); }},
      {"headframe", Headframe},
      {"trestleBridge", TrestleBridge},
      {"stampMill", StampMill},
      {"orePile", OrePile},
  };
}

/*
 * Builds a set of props from simple solids and hands them out as names paired with the functions
 * that make them. A function gathers a visible shape, and beside it lists box solids and named
 * spots by hand, so a changed dimension has to be carried through to those as well. Parts start
 * around the origin and are shifted afterwards, because turning, ringing and mirroring work about
 * it. The front faces -Z. The gateway is made from two watchtowers and relies on the spots they
 * bring along.
 */
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"
#include "content/shapes/Dice.h"
#include "platform/math/Numbers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

constexpr float kWallHeight = 3.5f;
constexpr float kWalkHeight = 2.8f;

// A row of sharpened logs along X.
Shape Stakes(float length, float height) {
  constexpr float kPitch = 0.5f;
  // Seeded from the size, so a row of given dimensions comes out alike whenever it is built: 8 by
  // 3.5 gives seed 28, 4 by 3.5 gives 14.
  Dice dice(RoundToInt(length * height));
  Shape row;
  // Counted, not summed, so that no rounding adds or drops a stake at the far end.
  for (int stakes = 0; (kPitch - length) / 2 + kPitch * stakes < length / 2; ++stakes) {
    // The first stake stands half a pitch inside the end. For a length of 8 they run from -3.75 to
    // 3.75, which makes 16.
    const float x = (kPitch - length) / 2 + kPitch * stakes;
    const float top = height + dice.Spread(0.1f);
    // The shaft ends at the radius and height where the point begins, so the two pieces meet
    // without a gap.
    Shape stake = Lathe({{0.29f, 0}, {0.28f, top - 0.4f}}, kPlank.Shaded(dice.Between(0.8f, 1.05f)), 4);
    stake += Lathe({{0.28f, top - 0.4f}, {0, top}}, kPalePlank, 4);
    row += stake.Yaw(45).Move(x, 0, 0);
  }
  return row.Smudge(0, height, 0.8f);
}

// 8 m of wall, with a walk behind it.
Prop Palisade() {
  constexpr float kLength = 8;
  Prop wall{Stakes(kLength, kWallHeight)};
  wall.shape += Strut({-kLength / 2, 2.3f, -0.3f}, {kLength / 2, 2.3f, -0.3f}, 0.16f, kDarkTimber);
  // Box is centred on its own middle, so dropping it by half its thickness puts the upper face
  // exactly at kWalkHeight.
  wall.shape += Box({kLength, 0.16f, 1.3f}, kTimber).Move(0, kWalkHeight - 0.08f, 0.9f);
  wall.shape += Post(kWalkHeight, 0.18f, kTimber).Move(2, 0, 1.4f).Pair();
  // The solid stops 0.2 below the nominal height, leaving out the sharpened tips.
  wall.AddSolid({0, 0, 0}, {kLength, kWallHeight - 0.2f, 0.5f});
  // A solid is placed by the middle of its underside, unlike the box above: 2.64 + 0.16 gives the
  // same top of 2.8.
  wall.AddSolid({0, kWalkHeight - 0.16f, 0.9f}, {kLength, 0.16f, 1.3f});
  wall.spots = {{"left", {-2.2f, kWalkHeight, 0.75f}},
                {"top", {0, kWalkHeight, 0.75f}},
                {"right", {2.2f, kWalkHeight, 0.75f}}};
  return wall;
}

Prop Watchtower() {
  constexpr float kDeck = 4.6f;
  constexpr float kWidth = 2.8f;
  Prop tower{Trestle(3, 2.3f, kDeck - 0.2f, 2, kTimber)};
  // The cabin is modelled with its floor at y = 0 and lifted to kDeck in one go, so heights within
  // it count from the deck.
  Shape cabin = Deck(kWidth + 0.2f, kWidth + 0.2f, kTimber);
  cabin += Walls({kWidth, 0.6f, kWidth}, Siding::Logs, kPlank).TwoSided();
  // One corner post, turned about the centre in quarter turns, lands on the other three corners
  // because the plan is square. Its 2.6 height is also where the roof sits.
  cabin += Post(2.6f, 0.17f, kTimber).Move(kWidth / 2, 0, -kWidth / 2).Ring(4);
  cabin += HipRoof(kWidth + 1, kWidth + 1, 1.3f, kBarnRed).Move(0, 2.6f, 0);
  cabin += Lantern().Scale(1.3f).Move(1.1f, 2.2f, -1.2f);
  tower.shape += cabin.Move(0, kDeck, 0);
  tower.shape += Ladder(kDeck, kPalePlank).Turn(-6, 0, 0).Move(0, 0, 1.95f);
  tower.AddSolid({0, kDeck - 0.18f, 0}, {kWidth, 0.18f, kWidth});
  // Of the four low walls, the front one alone gets a solid.
  tower.AddSolid({0, kDeck, -kWidth / 2}, {kWidth, 0.6f, 0.08f});
  tower.spots = {{"deck", {0, kDeck, -0.85f}}};
  return tower;
}

// An open gateway under a bridge, between two towers.
Prop FortGate() {
  constexpr float kBridge = 4;
  Prop gate;
  gate.Add(Watchtower(), {-4.2f, 0, 1.6f}).Add(Watchtower(), {4.2f, 0, 1.6f});
  // These indices need each tower to bring exactly one spot, in the order they were added. A
  // second spot in Watchtower would make index 1 the left tower's again.
  gate.spots[0].name = "towerLeft";
  gate.spots[1].name = "towerRight";
  gate.shape += Stakes(4, kWallHeight).Move(4.1f, 0, -0.2f).Pair();
  gate.shape += Post(kBridge + 1, 0.45f, kDarkTimber).Move(2.1f, 0, -0.3f).Pair();
  gate.shape += Deck(5.4f, 1.6f, kTimber).Move(0, kBridge, 0.4f);
  gate.shape += Signboard("FORT DUST", 3.9f, 0.9f, kParchment, kDenim).Move(0, kBridge - 0.05f, -0.45f);
  // The leaf is first moved so that one edge lies on x = 0, then turned about that edge like a
  // hinge, and then carried to the gatepost. Turning it before the first move would swing it about
  // its middle.
  gate.shape +=
      Walls({1.8f, 3.2f, 0.14f}, Siding::Boards, kTimber).Move(-0.9f, 0, 0).Yaw(70).Move(2, 0, 0).Pair();
  gate.shape += Lantern().Scale(1.4f).Move(2.1f, 2.7f, -0.7f).Pair();
  for (const float x : {-4.1f, 4.1f}) gate.AddSolid({x, 0, -0.2f}, {4, kWallHeight - 0.2f, 0.5f});
  gate.AddSolid({0, kBridge - 0.18f, 0.4f}, {5.4f, 0.18f, 1.6f});
  // Appended, since assigning the list would discard the towers' spots.
  gate.spots.push_back({"bridge", {0, kBridge, 0.2f}});
  return gate;
}

Prop Barracks() {
  constexpr Vec3 kSize{10, 2.9f, 5};
  Prop barracks{Walls(kSize, Siding::Logs, kPlank)};
  // Depth and width are swapped because the roof is turned a quarter, so that its ridge runs along
  // X.
  barracks.shape += GableRoof(kSize.z, kSize.x, 1.6f, kPine, kTimber).Yaw(90).Move(0, kSize.y, 0);
  barracks.shape += Post(2.4f, 0.8f, kStone).Move(3.6f, kSize.y, 0.5f);
  // Until here the parts are centred on the origin. This brings the front wall to z = 0, and
  // whatever is added later is measured from that wall.
  barracks.shape.Move(0, 0, kSize.z / 2);
  barracks.shape += Door(1.1f, 2.1f, kDarkTimber, kCanvas);
  // Two windows at 1.9 and 3.8, mirrored to make four.
  barracks.shape += Window(0.9f, 0.9f, kCanvas).Move(1.9f, 1.6f, 0).Repeat(2, {1.9f, 0, 0}).Pair();
  barracks.shape += Lantern().Move(0.95f, 2.1f, -0.2f);
  // The second solid is a narrow spine under the ridge, which gives the two roof spots something
  // to stand on.
  barracks.AddSolid({0, 0, kSize.z / 2}, kSize).AddSolid({0, kSize.y, kSize.z / 2}, {kSize.x, 1.6f, 0.6f});
  const float ridge = kSize.y + 1.6f;
  barracks.spots = {
      {"roofLeft", {-2.2f, ridge, 2.5f}}, {"roofRight", {1.8f, ridge, 2.5f}}, {"door", {0, 0, -1}}};
  return barracks;
}

// A stone store for powder, with a flat roof behind battlements.
Prop Blockhouse() {
  constexpr Vec3 kSize{6.5f, 4, 6};
  Prop house{Walls(kSize, Siding::Masonry, kStone)};
  house.shape +=
      Box({kSize.x + 0.4f, 0.3f, kSize.z + 0.4f}, kStone.Shaded(0.85f)).Move(0, kSize.y - 0.15f, 0);
  // Four blocks at x = -3, -1, 1 and 3, then half a turn for the back edge. This has to come
  // before the shift below, as Ring turns about the origin.
  house.shape += Block({0.8f, 0.6f, 0.5f}, kStone).Move(-3, kSize.y, -2.95f).Repeat(4, {2, 0, 0}).Ring(2);
  house.shape.Move(0, 0, kSize.z / 2);
  house.shape += Door(1.6f, 2.2f, kIron, kDarkTimber);
  house.shape += Signboard("POWDER", 3, 0.75f, kParchment, kRed).Move(0, 3, 0);
  house.shape += Panel(0.25f, 0.9f, kGlass).Move(2.2f, 2, -2 * kProud).Pair();
  house.AddSolid({0, 0, kSize.z / 2}, kSize);
  // The roof spots at x = -2, 0 and 2 fall in the gaps between the battlements.
  house.spots = {{"roofLeft", {-2, kSize.y, 0.7f}},
                 {"roof", {0, kSize.y, 0.7f}},
                 {"roofRight", {2, kSize.y, 0.7f}},
                 {"door", {0, 0, -1}}};
  return house;
}

Prop Cannon() {
  Prop cannon{Wheel(0.65f, kDenim, kDarkTimber).Move(0.6f, 0.63f, 0).Pair()};
  cannon.shape += Beam({0, 0.7f, -0.2f}, {0, 0.1f, 1.7f}, 0.3f, kDenim);
  cannon.shape += Strut({-0.6f, 0.63f, 0}, {0.6f, 0.63f, 0}, 0.14f, kDarkTimber);
  // The barrel is turned upright along Y, then tipped by 78 degrees towards -Z, which leaves the
  // muzzle raised by 12 degrees.
  Shape barrel = Lathe({{0, -0.75f}, {0.23f, -0.55f}, {0.16f, 0.95f}, {0.21f, 1.1f}, {0, 1.1f}}, kBrass);
  barrel += Disc(0.12f, kGloom).Turn(90, 0, 0).Move(0, 1.11f, 0);
  cannon.shape += barrel.Turn(-78, 0, 0).Move(0, 0.95f, 0);
  return cannon.AddSolid({0, 0, 0}, {1.2f, 1.1f, 1.4f});
}

Prop Flagpole() {
  Prop pole{Lathe({{0.11f, 0}, {0.06f, 9}, {0, 9.1f}}, kWhitewash, 5)};
  pole.shape += Block({0.9f, 0.35f, 0.9f}, kStone);
  // The hoist edge lies on x = 0, so the fixture's position is the point where the flag meets the
  // pole.
  Shape flag = Extrusion({{0, 0}, {2.4f, 0.05f}, {1.7f, 0.7f}, {2.4f, 1.3f}, {0, 1.4f}}, 0.03f, kDenim);
  // Half a turn copies the star to the other face. Moving it across the flag first would throw the
  // copy off to the far side of the pole.
  flag += Star(0.42f, kGold).Move(0, 0, -0.04f).Ring(2).Move(0.8f, 0.7f, 0);
  pole.fixtures = {{Prop::Fixture::Flag, {0.05f, 7.4f, 0}, flag.ToMesh()}};
  return pole;
}

}  // namespace

std::vector<PropMaker> FortProps() {
  return {
      {"palisade", Palisade},     {"watchtower", Watchtower}, {"fortGate", FortGate}, {"barracks", Barracks},
      {"blockhouse", Blockhouse}, {"cannon", Cannon},         {"flagpole", Flagpole},
  };
}

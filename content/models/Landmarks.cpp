// The buildings of a town that have a shape of their own.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

// Four walls and a pitched roof, with the gable end in front.
Prop Hall(Vec3 size, float rise, Siding siding, Color walls, Color shingles) {
  Prop hall;
  hall.shape = Walls(size, siding, walls);
  hall.shape += GableRoof(size.x, size.z, rise, shingles, walls).Move(0, size.y, 0);
  // Walls and roof are made around the origin, then moved back together so that the front wall
  // lies at z = 0. Callers can then place doors and windows without knowing the depth.
  hall.shape.Move(0, 0, size.z / 2);
  hall.AddSolid({0, 0, size.z / 2}, size);
  // A second box stands in for the roof, with half its width and half its rise: for the stable, 4
  // wide and 1.45 high, starting at the eaves.
  return hall.AddSolid({0, size.y, size.z / 2}, {size.x / 2, rise / 2, size.z});
}

Shape BarnDoor(float width, float height) {
  Shape door = Door(width, height, kBarnRed.Shaded(0.8f), kWhitewash);
  // One board from corner to corner, mirrored to make a cross. For a door of 1.7 by 2.7 it is 3.19
  // long and leans 32 degrees. The offset keeps it in front of the door's own layers.
  return door += Panel(0.14f, std::hypot(width, height), kWhitewash)
                     .Turn(0, 0, Degrees(std::atan2(width, height)))
                     .Move(0, height / 2, -5 * kProud)
                     .Pair();
}

Prop Stable() {
  // The height of the loft's floor. Its door, platform, braces, hay, solid and spot are measured
  // from it, so they move together.
  constexpr float kLoft = 3.7f;
  Prop stable = Hall({8, 4.6f, 9}, 2.9f, Siding::Boards, kBarnRed, kDarkTimber);
  // BarnDoor mirrors its braces about its own middle, so the door is complete before it is moved
  // aside. Each leaf starts 0.14 from the centre line.
  stable.shape += BarnDoor(1.7f, 2.7f).Move(0.99f, 0, 0).Pair();
  stable.shape += Window(0.8f, 0.8f, kWhitewash).Move(3.05f, 1.9f, 0).Pair();
  stable.shape += Post(4.6f, 0.24f, kWhitewash).Move(3.95f, 0, 0.05f).Pair();
  // Hangs at the platform's front edge, which is 1.3 out from the wall.
  stable.shape += Signboard("STABLE", 3, 0.66f, kParchment, kLeather).Move(0, kLoft - 0.45f, -1.3f);
  stable.shape += Door(1.8f, 2.1f, kGloom, kWhitewash).Move(0, kLoft, 0);
  stable.shape += Deck(3.2f, 1.3f, kPlank).Move(0, kLoft, -0.65f);
  stable.shape += Strut({1.5f, kLoft - 1, 0}, {1.5f, kLoft - 0.1f, -1.1f}, 0.12f, kTimber).Pair();
  // Sits at the right end of the platform, leaving the loft spot at x = -0.2 clear.
  stable.shape += BevelBox({0.7f, 0.55f, 0.9f}, 0.07f, kHay).Move(1.15f, kLoft + 0.27f, -0.6f);
  stable.shape += Beam({0, 6.6f, 0}, {0, 6.6f, -1.5f}, 0.18f, kTimber);
  // The underside is at kLoft - 0.18, so that the top comes level with the loft's floor.
  stable.AddSolid({0, kLoft - 0.18f, -0.65f}, {3.2f, 0.18f, 1.3f});
  stable.spots = {{"loft", {-0.2f, kLoft, -0.7f}}, {"door", {0, 0, -1.2f}}};
  return stable;
}

Shape Belfry() {
  Shape belfry = Deck(3, 3, kWhitewash);
  // The floor is square, so a post and a railing made for one side serve the others by quarter
  // turns.
  belfry += Post(2.5f, 0.22f, kWhitewash).Move(1.2f, 0, -1.2f).Ring(4);
  belfry += Railing(2.4f, kWhitewash).Move(0, 0, -1.2f).Ring(4);
  // The bell spans 1.8 to 2.48, just below the roof, which starts at 2.5.
  belfry += Lathe({{0, 0}, {0.42f, 0}, {0.3f, 0.2f}, {0.22f, 0.55f}, {0, 0.68f}}, kBrass).Move(0, 1.8f, 0.5f);
  belfry += HipRoof(3.3f, 3.3f, 2.6f, kDenim).Move(0, 2.5f, 0);
  // Starts at 4.9, a little under the roof's peak at 5.1, so that no gap shows at its foot.
  belfry += Post(1.3f, 0.14f, kGold).Move(0, 4.9f, 0);
  return belfry += Box({0.74f, 0.14f, 0.13f}, kGold).Move(0, 5.8f, 0);
}

Prop Church() {
  constexpr float kTower = 5.4f;
  Prop church;
  // Set back by 2.2 to make room for the tower, which is 2.7 deep and so reaches 0.5 into the
  // nave.
  church.Add(Hall({6.6f, 3.5f, 10}, 2.4f, Siding::Clapboard, kWhitewash, kDenim), {0, 0, 2.2f});
  const Shape window = Window(0.8f, 1.7f, kTimber).Move(0, 2, 0);
  // Move and Yaw change the shape they are called on, so each use starts from a fresh copy of the
  // window.
  church.shape += Shape(window).Move(2.35f, 0, 2.2f).Pair();
  // Turned to face sideways and put against the wall at half the nave's width. Three windows at z
  // = 4.4, 7.2 and 10 are then mirrored to the other side.
  church.shape += Shape(window).Yaw(-90).Move(3.3f, 0, 4.4f).Repeat(3, {0, 0, 2.8f}).Pair();
  church.shape += Walls({2.7f, kTower, 2.7f}, Siding::Clapboard, kWhitewash).Move(0, 0, 1.35f);
  church.shape += Door(1.4f, 2.4f, kBarnRed, kTimber);
  church.shape += Disc(0.6f, kTimber).Move(0, 3.9f, -kProud);
  // The glass stands one step further out than the disc behind it, which stays visible as a rim.
  church.shape += Disc(0.46f, kGlass).Move(0, 3.9f, -2 * kProud);
  church.shape += Belfry().Move(0, kTower, 1.35f);
  church.AddSolid({0, 0, 1.35f}, {2.7f, kTower, 2.7f});
  church.spots = {{"belfry", {0, kTower, 0.65f}}, {"door", {0, 0, -1}}};
  return church;
}

Prop WaterTower() {
  constexpr float kHeight = 4.6f;
  Prop tower;
  tower.shape = Trestle(3.8f, 3, kHeight - 0.2f, 2, kTimber);
  // Shifted forward, the deck spans z = -2.6 to 2, and the railing at -2.55 follows its front
  // edge.
  tower.shape += Deck(4, 4.6f, kPlank).Move(0, kHeight, -0.3f);
  tower.shape += Railing(4, kTimber).Move(0, kHeight, -2.55f);
  tower.shape += Ladder(kHeight, kPalePlank).Turn(5, 0, 0).Move(1.2f, 0, -3);
  Shape tank = Lathe({{1.6f, 0}, {1.5f, 2.7f}}, kPlank, 12).Mottle(0.08f);
  // The hoops lie at 0.4, 1.25 and 2.1 above the tank's foot. The tank narrows upwards, so a
  // radius that clears it at the bottom clears it higher up too.
  tank += Lathe({{1.62f, 0.4f}, {1.61f, 0.54f}}, kIron, 12).Repeat(3, {0, 0.85f, 0});
  // The cone is centred on its middle, so 3.25 puts its base at 2.7, on the tank's rim.
  tank += Cone(1.85f, 1.1f, kRust, 12).Mottle(0.05f).Move(0, 3.25f, 0);
  tower.shape += tank.Move(0, kHeight, 0.2f);
  // The square solid for the tank is narrower than the tank is round. Its front is at z = -1.2,
  // which leaves the deck spot at -2 free.
  tower.AddSolid({0, kHeight - 0.18f, -0.3f}, {4, 0.18f, 4.6f}).AddSolid({0, kHeight, 0.2f}, {2.8f, 3, 2.8f});
  tower.spots = {{"deck", {0, kHeight, -2}}};
  return tower;
}

Prop Windmill() {
  constexpr float kHeight = 8;
  Prop mill;
  mill.shape = Trestle(2.8f, 0.6f, kHeight, 3, kGreyPlank);
  mill.shape += Deck(1.5f, 1.5f, kTimber).Move(0, kHeight - 1.2f, 0);
  Shape blade;
  // The inner edge is level and the outer one tilted, which gives the blade its twist.
  blade.AddQuad({-0.1f, 0, 0.5f}, {-0.27f, 0.12f, 1.8f}, {0.27f, -0.12f, 1.8f}, {0.1f, 0, 0.5f}, kWhitewash);
  // Ring turns about Y, so the wheel is modelled lying flat. It becomes a fixture with its own
  // mesh and is not joined to the mill's shape.
  Shape wheel = blade.Ring(14);
  wheel += Cylinder(0.55f, 0.12f, kBarnRed);
  mill.fixtures = {{Prop::Fixture::Rotor, {0, kHeight + 0.3f, -0.9f}, wheel.ToMesh()}};
  // The shaft starts at the rotor's position, so both must be moved together.
  mill.shape += Beam({0, kHeight + 0.3f, -0.9f}, {0, kHeight + 0.3f, 1.6f}, 0.14f, kIron);
  mill.shape += Profile({{1.2f, 0}, {2.6f, 0.6f}, {2.3f, 0}, {2.6f, -0.6f}}, 0.05f, kBarnRed)
                    .Move(0, kHeight + 0.3f, 0);
  mill.shape += Cask(0.9f, 0.8f, kGreyPlank).PaintTop(kWater);
  return mill.AddSolid({0, 0, 0}, {1.6f, 0.8f, 1.6f});
}

Prop House(Color walls, Color shingles) {
  Prop house = Hall({5.4f, 3, 6.5f}, 2, Siding::Clapboard, walls, shingles);
  house.shape += Door(1, 2.1f, kTimber, kCanvas).Move(-1.1f, 0, 0);
  house.shape += Window(1.1f, 1.1f, kCanvas).Move(1.2f, 1.6f, 0);
  house.shape += Window(1.1f, 1.1f, kCanvas).Yaw(-90).Move(2.7f, 1.6f, 3.2f).Pair();
  house.shape += Disc(0.3f, kGlass, 6).Move(0, 3.8f, -kProud);
  // The chimney's foot at 3.4 is hidden: the roof is about 3.96 high at x = 1.4.
  house.shape += Post(2.2f, 0.7f, kBrick).Move(1.4f, 3.4f, 4.5f);
  house.spots = {{"door", {-1.1f, 0, -0.9f}}};
  return house;
}

Prop Shack() {
  Prop shack = Hall({4, 2.4f, 4.5f}, 1.2f, Siding::Boards, kGreyPlank, kRust);
  shack.shape += Door(0.95f, 2, kDarkTimber, kTimber).Move(0.8f, 0, 0);
  shack.shape += Window(0.8f, 0.7f, kTimber).Move(-0.9f, 1.5f, 0);
  // Centred on its middle, the pipe spans 2.6 to 4.2, so its lower end is inside the roof.
  shack.shape += Cylinder(0.12f, 1.6f, kIron, 5).Move(-1.1f, 3.4f, 3);
  shack.spots = {{"door", {0.8f, 0, -0.9f}}};
  return shack;
}

// A flat-roofed block with its roof beams sticking out.
Prop AdobeBlock(Vec3 size) {
  Prop block;
  block.shape = Walls(size, Siding::Plaster, kAdobe);
  block.shape +=
      Box({size.x + 0.16f, 0.25f, size.z + 0.16f}, kAdobe.Shaded(1.06f)).Move(0, size.y - 0.125f, 0);
  // Five beams spread from -0.4 to 0.4 of the width. On a block 6.5 wide they are 1.3 apart, from
  // -2.6 to 2.6. Fractions of the width let blocks of different sizes share this code.
  block.shape += Beam({0, 0, 0}, {0, 0, -0.5f}, 0.16f, kTimber)
                     .Move(-size.x * 0.4f, size.y - 0.55f, -size.z / 2)
                     .Repeat(5, {size.x * 0.2f, 0, 0});
  block.shape += Window(0.8f, 0.8f, kTeal).Move(size.x * 0.24f, 1.5f, -size.z / 2);
  block.shape += Door(0.95f, 1.9f, kTeal.Shaded(0.8f), kTimber).Move(-size.x * 0.2f, 0, -size.z / 2);
  // Unlike in Hall, the door, window and beams are placed before this shift, so they are measured
  // from -size.z / 2.
  block.shape.Move(0, 0, size.z / 2);
  return block.AddSolid({0, 0, size.z / 2}, size);
}

Prop Adobe() {
  Prop house = AdobeBlock({6.5f, 3, 6});
  // Stands on the lower block's roof at y = 3, so its own roof is at 5.7, the height of the roof
  // spot.
  house.Add(AdobeBlock({3.6f, 2.7f, 3.6f}), {1.3f, 3, 2.2f});
  house.shape += Ladder(3.8f, kTimber).Turn(12, 0, 0).Move(2.8f, 0, -0.8f);
  // The terrace spot is on the lower roof, left of the upper block, whose side is at x = -0.5. The
  // door spot follows the lower block's door, at -0.2 of its width.
  house.spots = {{"terrace", {-1.9f, 3, 0.7f}}, {"roof", {1.3f, 5.7f, 2.8f}}, {"door", {-1.3f, 0, -0.9f}}};
  return house;
}

Prop Mission() {
  constexpr float kHeight = 4.4f;
  constexpr Color kLimewash = Color::Hex(0xDCCBB0);
  Prop mission;
  mission.shape = Walls({9, kHeight, 8}, Siding::Plaster, kLimewash).Move(0, 0, 4);
  mission.shape += Box({9.3f, 0.25f, 8.3f}, kBrick).Move(0, kHeight - 0.125f, 4);
  // Half of a gable that starts and ends its top on x = 0, so the mirrored half joins it there.
  // The inner edge leaves an opening 1.2 wide.
  mission.shape +=
      Extrusion(
          {{0.6f, 0}, {2.4f, 0}, {2.2f, 0.9f}, {1.4f, 1.3f}, {1.2f, 2.6f}, {0, 3.3f}, {0, 2.4f}, {0.6f, 2}},
          0.5f, kLimewash)
          .Move(0, kHeight, 0.25f)
          .Pair();
  // Fills the foot of that opening up to 0.9. The bell above it spans 1.4 to 2.4 and touches the
  // opening's peak.
  mission.shape += Block({1.2f, 0.9f, 0.5f}, kLimewash).Move(0, kHeight, 0.25f);
  mission.shape +=
      Lathe({{0, 0}, {0.4f, 0}, {0.28f, 0.2f}, {0.2f, 0.6f}, {0, 1}}, kBrass).Move(0, kHeight + 1.4f, 0.25f);
  mission.shape += Door(2, 2.3f, kTimber, kBrick);
  mission.shape += Disc(1.2f, kBrick, 12).Move(0, 2.3f, -kProud);
  mission.shape += Window(0.7f, 1.3f, kBrick).Move(2.9f, 2.3f, 0).Pair();
  // The top is shallower and shifted back by 0.5, so the rear face stays upright against the wall
  // while the front slopes.
  mission.shape += Taper({0.9f, 1.4f}, {0.7f, 0.4f}, 3.6f, kAdobe, {0, 0.5f}).Move(4.2f, 1.8f, -0.7f).Pair();
  mission.AddSolid({0, 0, 4}, {9, kHeight, 8}).AddSolid({0, kHeight, 0.25f}, {3.6f, 1.3f, 0.5f});
  // The roof spots at 3.2 either way are beyond the gable, which reaches 2.4.
  mission.spots = {
      {"roofLeft", {-3.2f, kHeight, 0.5f}}, {"roofRight", {3.2f, kHeight, 0.5f}}, {"door", {0, 0, -1}}};
  return mission;
}

Prop RanchGate() {
  Prop gate;
  gate.shape = Post(5, 0.36f, kTimber).Move(2.8f, 0, 0).Pair();
  gate.shape += Beam({-3.5f, 4.8f, 0}, {3.5f, 4.8f, 0}, 0.3f, kTimber);
  gate.shape += Strut({2.8f, 3.9f, 0}, {2.1f, 4.7f, 0}, 0.16f, kTimber).Pair();
  gate.shape += Signboard("DUSTVANE", 4, 0.85f, kParchment, kBarnRed).Move(0, 4.2f, 0);
  gate.shape += Taper({0.16f, 0.14f}, {0.4f, 0.2f}, 0.55f, kIvory).Move(0, 5.15f, -0.2f);
  // Tapers to a point, then is mirrored for the other side.
  gate.shape += Rod({0.15f, 5.35f, -0.2f}, {0.85f, 5.7f, -0.2f}, 0.08f, 0, kIvory, 4).Pair();
  // The posts alone are solid, so the way between them stays open.
  return gate.AddSolid({-2.8f, 0, 0}, {0.36f, 5, 0.36f}).AddSolid({2.8f, 0, 0}, {0.36f, 5, 0.36f});
}

}  // namespace

// A maker is called without arguments, so House is wrapped in small functions that settle its
// colours. One design thus gives two props.
std::vector<PropMaker> LandmarkProps() {
  return {
      {"stable", Stable},
      {"church", Church},
      {"waterTower", WaterTower},
      {"windmill", Windmill},
      {"house", [] { return House(kPalePlank, kBarnRed); }},
      {"cottage", [] { return House(kSage, kDarkTimber); }},
      {"shack", Shack},
      {"adobe", Adobe},
      {"mission", Mission},
      {"ranchGate", RanchGate},
  };
}

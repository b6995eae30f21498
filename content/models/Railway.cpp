// Track and rolling stock. All of it runs along Z, and the engine heads towards -Z.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

constexpr float kRailTop = 0.2f;
constexpr float kHalfGauge = 0.8f;
constexpr float kFloor = 1.2f;
constexpr float kCarWidth = 2.8f;
constexpr float kCarLength = 7.4f;  // cars couple 8 m apart
// The spots of closed cars stand at this height, the flat middle of the roof.
constexpr float kCarRoof = 3.6f;

// 10 m of it.
Prop Track() {
  Prop track{Taper({3.2f, 10}, {2.7f, 10}, 0.06f, kStone.Shaded(0.9f)).Without(-kUp).Move(0, 0.03f, 0)};
  // Sleepers run from z = -4.5 to 4.5, half a step short of the ends, so lengths laid 10 m apart
  // keep the 1 m spacing across the joint.
  track.shape += Block({2.4f, 0.11f, 0.3f}, kDarkTimber)
                     .Without(kRight)
                     .Without(-kRight)
                     .Move(0, 0, -4.5f)
                     .Repeat(10, {0, 0, 1});
  track.shape += Block({0.1f, kRailTop, 10}, kSteel).Move(kHalfGauge, 0, 0).Pair();
  return track;
}

// The wheel is made lying flat. The turn about z brings its underside, with the coloured disc, to
// the outside, and the open top to the inside where it is not seen. An eight-sided wheel is only
// 0.92 of its radius deep at the middle of a side, hence 0.93 in the height.
Shape Axle(float radius, float z, Color color) {
  Shape wheel = Cylinder(radius, 0.14f, kBlackIron, 8).Without(kUp);
  wheel += Disc(radius * 0.75f, color).Turn(-90, 0, 0).Move(0, -0.08f, 0);
  return wheel.Turn(0, 0, 90).Move(kHalfGauge + 0.1f, kRailTop + radius * 0.93f, z).Pair();
}

Prop Flatcar() {
  Prop car{Deck(kCarLength, kCarWidth, kPlank).Yaw(90).Move(0, kFloor, 0)};
  car.shape += Box({1.5f, 0.45f, kCarLength - 0.6f}, kBlackIron).Move(0, kFloor - 0.4f, 0);
  // As long as the distance between coupled cars, so the beams of neighbours meet although the
  // decks leave a gap of 0.6.
  car.shape += Box({0.25f, 0.18f, 8}, kIron).Move(0, kFloor - 0.35f, 0);
  // Makes axles at z = 1.9 and 2.9, and Ring(2) repeats them at the other end.
  car.shape += Axle(0.42f, 1.9f, kRust).Repeat(2, {0, 0, 1}).Ring(2);
  car.AddSolid({0, 0, 0}, {kCarWidth, kFloor, kCarLength});
  // ClosedCar and LogCar raise these spots to their own tops, and ClosedCar renames the second by
  // index, so the order matters.
  car.spots = {{"front", {0, kFloor, -2.2f}}, {"deck", {0, kFloor, 0}}, {"back", {0, kFloor, 2.2f}}};
  for (const float end : {-kCarLength / 2, kCarLength / 2}) {
    car.fixtures.push_back({Prop::Fixture::Buffer, {-0.85f, 0.88f, end}});
    car.fixtures.push_back({Prop::Fixture::Buffer, {0.85f, 0.88f, end}});
  }
  return car;
}

// `side` is seen from -Z and centred on x = 0; it is put on both sides of the car.
Prop ClosedCar(Siding siding, Color color, Shape side) {
  // The walls stop 0.2 below the roof's crown, at 3.4, because the roof slopes down to 3.32 at its
  // eaves.
  const Vec3 body{kCarWidth, kCarRoof - kFloor - 0.2f, kCarLength - 0.2f};
  Prop car = Flatcar();
  car.shape += Walls(body, siding, color).Move(0, kFloor, 0);
  car.shape += Extrusion({{-1.6f, -0.28f}, {-0.8f, 0}, {0.8f, 0}, {1.6f, -0.28f}}, kCarLength + 0.2f,
                         kIron.Shaded(1.4f))
                   .Move(0, kCarRoof, 0);
  // Yaw turns the side from facing -Z to facing across the car, and Ring(2) gives the opposite
  // side its copy.
  car.shape += side.Move(0, kFloor, -kCarWidth / 2).Yaw(90).Ring(2);
  car.shape += Door(0.85f, 1.8f, color.Shaded(0.7f), kDarkTimber).Move(0, kFloor, -body.z / 2).Ring(2);
  car.AddSolid({0, kFloor, 0}, {body.x, kCarRoof - kFloor, body.z});
  for (Prop::Spot& spot : car.spots) spot.position.y = kCarRoof;
  car.spots[1].name = "roof";
  return car;
}

Prop Boxcar(Color color) {
  Shape side = Door(1.9f, 1.9f, color.Shaded(0.75f), kDarkTimber);
  side += Panel(0.12f, 2.9f, kDarkTimber).Turn(0, 0, 48).Move(2.35f, 1.05f, -kProud).Pair();
  // Set further out than the braces so that it shows in front of the door.
  side += Star(0.45f, kParchment).Move(0, 1.1f, -5 * kProud);
  return ClosedCar(Siding::Boards, color, side);
}

Prop PassengerCar() {
  Shape side = Panel(0.9f, 0.9f, kGold).Move(0, 1.4f, -kProud);
  // The smaller pane leaves a gold border of 0.08. PropMesh finds panes by this glass colour when
  // it lights the windows.
  side += Panel(0.74f, 0.74f, kGlass).Move(0, 1.4f, -2 * kProud);
  // Repeat hands back `side` itself, so the stripe is added once, after the five windows have been
  // laid out from x = -2.6 to 2.6.
  side.Move(-2.6f, 0, 0).Repeat(5, {1.3f, 0, 0}) += Panel(7, 0.08f, kGold).Move(0, 0.65f, -kProud);
  return ClosedCar(Siding::Clapboard, kPine, side);
}

Shape Boiler() {
  constexpr float kAxis = 2.1f;
  Shape boiler = Rod({0, kAxis, -2.2f}, {0, kAxis, 1.5f}, 0.85f, 0.85f, kPine, 10);
  boiler += Rod({0, kAxis, -3.1f}, {0, kAxis, -2.2f}, 0.9f, 0.9f, kIron, 10);
  boiler += Lathe({{0.88f, 0}, {0.88f, 0.12f}}, kBrass, 10)
                .Turn(90, 0, 0)
                .Move(0, kAxis, -2.15f)
                .Repeat(3, {0, 0, 1.3f});
  // The smokebox ends at z = -3.1, and the disc and star step forward by 0.02 at a time to stay
  // out of each other's plane.
  boiler += Disc(0.42f, kRed, 10).Move(0, kAxis, -3.12f);
  boiler += Star(0.34f, kGold).Move(0, kAxis, -3.14f);
  // The chimney's foot, at 2.85, is sunk in the smokebox, whose top is at 2.1 + 0.9 = 3. Its mouth
  // is at 4.75, just under the steam fixture that Locomotive sets at 4.9.
  boiler += Lathe({{0.28f, 0}, {0.28f, 0.8f}, {0.72f, 1.55f}, {0.5f, 1.9f}, {0, 1.9f}}, kBlackIron)
                .Move(0, 2.85f, -2.3f);
  boiler +=
      Lathe({{0.4f, 0}, {0.34f, 0.55f}, {0, 0.78f}}, kBrass).Move(0, 2.85f, -0.9f).Repeat(2, {0, 0, 1.3f});
  boiler += Block({0.6f, 0.6f, 0.5f}, kRed).Move(0, 2.95f, -3);
  return boiler += Disc(0.24f, kLamplight).Glow().Move(0, 3.25f, -3.27f);
}

Prop Locomotive() {
  constexpr float kCabRoof = 3.9f;
  Prop engine{Boiler()};
  engine.shape += Box({2.5f, 0.2f, 7}, kRed).Move(0, kFloor + 0.1f, 0.2f);
  engine.shape += Box({1.5f, 0.7f, 6.6f}, kBlackIron).Move(0, 0.85f, 0.2f);
  engine.shape += Axle(0.42f, -2.8f, kRed).Repeat(2, {0, 0, 1.3f});
  // Scaling x about the origin also moves the big wheels outwards, from 0.9 to 1.28, past the edge
  // of the red footplate at 1.25. The silver rod at 1.44 runs just outside them.
  engine.shape += Axle(0.85f, 0.5f, kRed).Repeat(2, {0, 0, 1.9f}).Scale({1.42f, 1, 1});
  engine.shape += Beam({1.44f, 0.75f, -1.6f}, {1.44f, 0.75f, 2.5f}, 0.1f, kSilver).Pair();
  engine.shape += Rod({1.15f, 0.85f, -2.6f}, {1.15f, 0.85f, -1.5f}, 0.34f, 0.34f, kBrass).Pair();
  Shape cowcatcher = Taper({2.4f, 1.2f}, {2.2f, 0.1f}, 0.95f, kBlackIron, {0, 0.55f}).Move(0, 0.72f, -3.85f);
  cowcatcher += Strut({-1, 0.25f, -4.5f}, {-1, 1.22f, -3.38f}, 0.14f, kRed).Repeat(6, {0.4f, 0, 0});
  engine.shape += cowcatcher;

  Shape cab = Walls({2.6f, 2.35f, 2.2f}, Siding::Boards, kBarnRed);
  cab += Window(1.1f, 0.8f, kGold).Move(0, 1.55f, -1.3f).Yaw(90).Ring(2);
  cab += Panel(0.45f, 0.6f, kGlass).Move(0.95f, 1.8f, -1.12f).Pair();
  // The cab is built round its own middle and moved as a whole. Its front then meets the end of
  // the boiler at 2.6 - 1.1 = 1.5, where the two solids also meet.
  engine.shape += cab.Move(0, kFloor + 0.2f, 2.6f);
  engine.shape += Box({3, 0.16f, 2.8f}, kBlackIron).Move(0, kCabRoof - 0.08f, 2.65f);
  engine.AddSolid({0, 0, -0.8f}, {1.8f, 2.9f, 4.6f}).AddSolid({0, 0, 2.6f}, {2.6f, kCabRoof, 2.2f});
  // Buffers at the back only, where it couples to its tender or a car; the cowcatcher leads.
  engine.fixtures = {{Prop::Fixture::Steam, {0, 4.9f, -2.3f}},
                     {Prop::Fixture::Buffer, {-0.85f, 0.88f, 3.7f}},
                     {Prop::Fixture::Buffer, {0.85f, 0.88f, 3.7f}}};
  engine.spots = {{"roof", {0, kCabRoof, 2.6f}}};
  return engine;
}

Prop LogCar() {
  Prop car = Flatcar();
  // PaintTop comes before Turn, while the end of the log still faces up.
  const Shape log = Cylinder(0.42f, 6.6f, kTimber, 6).PaintTop(kPalePlank).Mottle(0.07f).Turn(-90, 0, 0);
  car.shape += Shape(log).Move(-0.8f, kFloor + 0.38f, 0).Repeat(3, {0.8f, 0, 0});
  car.shape += Shape(log).Move(0.4f, kFloor + 1.05f, 0).Pair();
  car.shape += Post(1.4f, 0.13f, kIron).Move(1.3f, kFloor, 2.2f).Pair().Ring(2);
  // The load is 1.4 high, and the spots below rise by the same amount, to 2.6.
  car.AddSolid({0, kFloor, 0}, {2, 1.4f, 6.6f});
  for (Prop::Spot& spot : car.spots) spot.position.y += 1.4f;
  return car;
}

Prop Signal() {
  Prop signal{Post(5.5f, 0.18f, kWhitewash)};
  // The arm reaches from x = -0.1 to 1.5, so it tilts about a point near its end. Turning it after
  // Move would swing it away from the post.
  Shape arm = Box({1.6f, 0.3f, 0.06f}, kRed).Move(0.7f, 0, 0);
  arm += Box({0.2f, 0.31f, 0.08f}, kWhitewash).Move(1.15f, 0, 0);
  signal.shape += arm.Turn(0, 0, 25).Move(0, 4.9f, -0.13f);
  signal.shape += Lantern().Scale(1.4f).Move(-0.26f, 4.6f, -0.1f);
  return signal;
}

}  // namespace

std::vector<PropMaker> RailwayProps() {
  return {
      {"track", Track},
      {"locomotive", Locomotive},
      {"flatcar", Flatcar},
      {"boxcar", [] { return Boxcar(kBarnRed); }},
      {"mailCar", [] { return Boxcar(kMustard); }},
      {"passengerCar", PassengerCar},
      {"logCar", LogCar},
      {"signal", Signal},
  };
}

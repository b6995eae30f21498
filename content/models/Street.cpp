// What stands about in a street or a camp.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

// Vehicles stand side on, facing +X.
Shape RunningGear(Color spokes) {
  // Built pointing along +Z, with the smaller wheels and the pole in front, then turned to +X at
  // the end. Hubs sit 0.02 lower than the wheel radius, so the rims sink slightly into the ground.
  Shape gear = Wheel(0.7f, spokes, kDarkTimber).Move(0.92f, 0.68f, -1.1f).Pair();
  gear += Wheel(0.55f, spokes, kDarkTimber).Move(0.92f, 0.53f, 1.2f).Pair();
  gear += Strut({-0.9f, 0.6f, -1.1f}, {0.9f, 0.6f, -1.1f}, 0.1f, kDarkTimber).Repeat(2, {0, 0, 2.3f});
  gear += Beam({0, 0.6f, 1.2f}, {0, 0.1f, 3.4f}, 0.1f, kTimber);
  return gear.Yaw(90);
}

Prop Cart() {
  constexpr float kBed = 0.85f;
  Prop cart;
  cart.shape = RunningGear(kPalePlank);
  cart.shape += Deck(3.4f, 1.6f, kPlank).Move(0, kBed, 0);
  cart.shape += Walls({3.4f, 0.55f, 1.6f}, Siding::Clapboard, kPlank).TwoSided().Move(0, kBed, 0);
  // Four posts down one side, evenly placed about the middle, so the half turn by Ring sets the
  // far four opposite them.
  cart.shape +=
      Post(0.7f, 0.09f, kDarkTimber).Move(-1.65f, kBed - 0.1f, -0.82f).Repeat(4, {1.1f, 0, 0}).Ring(2);
  // Blocks from the ground up to the bed, the space between the wheels included.
  cart.AddSolid({0, 0, 0}, {3.4f, kBed, 1.6f});
  cart.spots = {{"bed", {0, kBed, 0}}};
  return cart;
}

Prop CoveredWagon() {
  Prop wagon = Cart();
  // The canvas covers the bed, so the cart's spot no longer applies.
  wagon.spots.clear();
  const std::vector<Vec2> bow{{-0.8f, 0},    {-0.95f, 0.75f}, {-0.55f, 1.4f}, {0, 1.58f},
                              {0.55f, 1.4f}, {0.95f, 0.75f},  {0.8f, 0}};
  Shape canvas = Extrusion(bow, 3.2f, kCanvas).Mottle(0.03f);
  // Hoops 3% larger than the canvas stand out from it, at Z -1.5, -0.5, 0.5 and 1.5; the yaw below
  // then lays the whole cover along the wagon.
  canvas += Extrusion(bow, 0.08f, kCanvas.Shaded(0.85f)).Scale(1.03f).Move(0, 0, -1.5f).Repeat(4, {0, 0, 1});
  canvas += Disc(0.45f, kGloom).Move(0, 0.7f, -1.62f).Ring(2);
  // The cart's sides reach 1.4, so starting the canvas at 1.35 leaves no gap between them.
  wagon.shape += canvas.Yaw(90).Move(0, 1.35f, 0);
  return wagon.AddSolid({0, 0.85f, 0}, {3.2f, 1.9f, 1.6f});
}

Prop Stagecoach() {
  constexpr float kRoof = 2.55f;
  Prop coach;
  coach.shape = RunningGear(kGold);
  coach.shape +=
      Extrusion({{-1.4f, 2.45f}, {1.1f, 2.45f}, {1.15f, 1.5f}, {0.7f, 0.8f}, {-1, 0.8f}, {-1.45f, 1.5f}},
                1.55f, kBarnRed);
  Shape side = Panel(0.8f, 1.45f, kGold).Move(0, 1.62f, 0);
  // Layers step outwards by kProud so that they do not lie in one plane and flicker.
  side += Panel(0.7f, 1.35f, kBarnRed.Shaded(0.8f)).Move(0, 1.62f, -kProud);
  side += Panel(0.5f, 0.55f, kGlass).Move(-0.8f, 1.95f, -2 * kProud).Repeat(3, {0.8f, 0, 0});
  // Ring runs before the shift to -0.15. The other way round, the far side would land at +0.15,
  // out of line with the body.
  coach.shape += side.Move(0, 0, -0.79f).Ring(2).Move(-0.15f, 0, 0);
  coach.shape += Box({2.8f, 0.1f, 1.75f}, kLeather).Move(-0.15f, kRoof - 0.05f, 0);
  coach.shape +=
      Extrusion({{1.1f, 2.1f}, {1.6f, 2.05f}, {1.65f, 1.7f}, {2.1f, 1.8f}, {1.9f, 1.45f}, {1.1f, 1.45f}},
                1.3f, kLeather);
  coach.shape += Crate(0.5f, kPalePlank).Move(-1.15f, kRoof, 0);
  coach.shape += Lantern().Move(1.2f, 2.2f, -0.85f);
  // Covers the length of the red body; the leather part in front sticks out past it.
  coach.AddSolid({-0.15f, 0, 0}, {2.6f, kRoof, 1.55f});
  coach.spots = {{"roof", {0.1f, kRoof, 0}}};
  return coach;
}

Prop Fence() {
  Prop fence;
  fence.shape = Post(1.25f, 0.15f, kTimber).Move(-2, 0, 0).Repeat(3, {2, 0, 0});
  fence.shape += Strut({-2.1f, 0.5f, -0.08f}, {2.1f, 0.44f, -0.08f}, 0.1f, kGreyPlank);
  fence.shape += Strut({-2.1f, 0.95f, -0.08f}, {2.1f, 1.02f, -0.08f}, 0.1f, kGreyPlank);
  // Lower than the upper rail, which leaves the space over 0.55 open.
  return fence.AddSolid({0, 0, 0}, {4, 0.55f, 0.15f});
}

Prop CrateStack() {
  Prop stack;
  stack.shape = Crate(1.1f, kPlank).Move(-0.55f, 0, 0);
  stack.shape += Crate(1.1f, kPalePlank).Yaw(7).Move(0.62f, 0, 0.05f);
  stack.shape += Crate(1, kPalePlank).Yaw(-8).Move(0, 1.1f, 0);
  // Solids ignore the small yaw of the crates: one block spans the lower two, and the top crate's
  // ends at 2.1, where the spot is.
  stack.AddSolid({0, 0, 0}, {2.3f, 1.1f, 1.1f}).AddSolid({0, 1.1f, 0}, {1, 1, 1});
  stack.spots = {{"top", {0, 2.1f, 0}}};
  return stack;
}

Prop LoneBarrel() { return Prop{Cask(0.42f, 1, kPlank)}.AddSolid({0, 0, 0}, {0.7f, 1, 0.7f}); }

// A rick built up in layers of straw, each overhanging the one below, roped down with stones.
Prop Haystack() {
  constexpr int kSides = 9;
  const Color rope = kTimber.Shaded(0.7f);
  Prop stack;
  stack.shape =
      Lathe({{1.4f, 0}, {1.58f, 0.35f}, {1.5f, 0.7f}, {0, 0.7f}}, kHay.Shaded(0.8f), kSides).Mottle(0.08f, 5);
  // Begins 0.1 below the top of the layer under it to hide the joint, and is turned by 9 degrees
  // so the nine sides do not line up.
  stack.shape += Lathe({{1.64f, 0.6f}, {1.66f, 1.05f}, {1.45f, 1.5f}, {0, 1.5f}}, kHay.Shaded(0.92f), kSides)
                     .Mottle(0.07f, 7)
                     .Yaw(9);
  stack.shape +=
      Lathe({{1.56f, 1.4f}, {1.25f, 1.9f}, {0.85f, 2.3f}, {0.35f, 2.65f}, {0, 2.75f}}, kHay, kSides)
          .Mottle(0.06f, 9)
          .Yaw(18);
  stack.shape += CutCone(1.85f, 1.55f, 0.08f, kHay.Shaded(0.7f), kSides).Mottle(0.1f, 3);
  // Two ropes over the top, each weighted at both ends.
  const std::vector<Vec3> over{
      {1.74f, 0.75f, 0}, {1.7f, 1.2f, 0}, {1.35f, 1.95f, 0}, {0.75f, 2.5f, 0}, {0, 2.81f, 0}};
  for (const float yaw : {30.f, 120.f}) {
    Shape tie;
    // Half a rope, from the side to the peak at X 0, where its mirror image from Pair meets it.
    // The two yaws are 90 degrees apart, so the ropes cross.
    for (std::size_t i = 0; i + 1 < over.size(); ++i) tie += Beam(over[i], over[i + 1], 0.07f, rope);
    tie += Rock(Vec3{0.3f}, kStone, 4).Move(over.front() + Vec3{0.05f, -0.2f, 0});
    stack.shape += tie.Pair().Yaw(yaw);
  }
  stack.shape += Post(3.1f, 0.1f, kTimber);
  // Narrower and lower than the stack, since a full-sized block would stick out into the air
  // beside the slopes.
  return stack.AddSolid({0, 0, 0}, {2.2f, 1.8f, 2.2f});
}

// A plank across two barrels.
Prop BottleStand() {
  constexpr float kTop = 1.4f;
  Prop stand;
  stand.shape = Cask(0.42f, kTop - 0.1f, kPlank).Move(1.1f, 0, 0).Pair();
  stand.shape += Box({3.5f, 0.1f, 0.5f}, kPalePlank).Move(0, kTop - 0.05f, 0);
  // Separate solids for plank and barrels leave the gap between the barrels open.
  stand.AddSolid({0, kTop - 0.1f, 0}, {3.5f, 0.1f, 0.5f});
  for (const float x : {-1.1f, 1.1f}) stand.AddSolid({x, 0, 0}, {0.7f, kTop - 0.1f, 0.7f});
  // Five spots, 0.6 apart, end at 1.2.
  float x = -1.2f;
  for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
    stand.spots.push_back({name, {x, kTop, 0}});
    x += 0.6f;
  }
  return stand;
}

Prop Well() {
  Prop well;
  well.shape = Hoop(0.95f, 0.25f, 0.9f, kStone).Mottle(0.1f).Move(0, 0.45f, 0);
  well.shape += Disc(0.75f, kWater).Turn(90, 0, 0).Move(0, 0.6f, 0);
  well.shape += Post(2.3f, 0.14f, kTimber).Move(0.85f, 0, 0).Pair();
  well.shape += Rod({-0.9f, 1.7f, 0}, {0.9f, 1.7f, 0}, 0.08f, 0.08f, kPalePlank);
  well.shape += GableRoof(1.1f, 1.7f, 0.45f, kBarnRed, kTimber).Yaw(90).Move(0, 2.3f, 0);
  return well.AddSolid({0, 0, 0}, {1.6f, 0.9f, 1.6f});
}

Prop TelegraphPole() {
  Prop pole;
  pole.shape = Lathe({{0.15f, 0}, {0.1f, 7}, {0, 7}}, kTimber, 5);
  pole.shape += Box({1.9f, 0.12f, 0.12f}, kDarkTimber).Move(0, 6.4f, -0.1f).Repeat(2, {0, -0.6f, 0});
  pole.shape += Post(0.16f, 0.09f, kWater).Move(0.8f, 6.46f, -0.1f).Pair();
  return pole;
}

Prop LampPost() {
  Prop lamp;
  lamp.shape = Post(3, 0.13f, kDarkTimber);
  lamp.shape += Beam({0, 2.9f, 0}, {0.6f, 2.9f, 0}, 0.08f, kDarkTimber);
  lamp.shape += Lantern().Scale(1.4f).Move(0.5f, 2.5f, 0);
  return lamp;
}

Prop WantedBoard() {
  Prop board;
  board.shape = Post(2.3f, 0.13f, kTimber).Move(0.7f, 0, 0.1f).Pair();
  board.shape += Box({1.6f, 1.3f, 0.08f}, kPlank).Move(0, 1.55f, 0);
  Shape poster = Panel(0.85f, 1.1f, kParchment);
  // Print sits 0.01 or 0.02 before the paper so it is not lost in it; all of it tilts together by
  // the 3 degrees below.
  poster += Lettering("WANTED", 0.12f, kLeather).Move(0, 0.4f, -0.01f);
  poster += Disc(0.17f, kTimber).Move(0, -0.06f, -0.01f);
  poster += Panel(0.56f, 0.06f, kLeather).Move(0, 0.07f, -0.02f);
  poster += Panel(0.26f, 0.16f, kLeather).Move(0, 0.16f, -0.02f);
  poster += Lettering("$1000", 0.12f, kRed).Move(0, -0.4f, -0.01f);
  board.shape += poster.Turn(0, 0, 3).Move(0, 1.55f, -0.06f);
  // Matches the board from 0.9 to 2.2; the legs below it do not block.
  return board.AddSolid({0, 0.9f, 0}, {1.6f, 1.3f, 0.1f});
}

// Pennants strung across a street, 12 m from pole to pole.
Prop Bunting() {
  constexpr int kFlags = 16;
  constexpr float kHalf = 6;
  constexpr Color kColors[] = {kRed, kWhitewash, kDenim, kGold};
  // Sags as a parabola: flag 0 gives X -6 at height 7.0, flag 8 the middle at 6.1. Sixteen flags
  // use seventeen points, so the last call has t = 1.
  const auto along = [](int flag) {
    const float t = 2.0f * static_cast<float>(flag) / kFlags - 1;
    return Vec3{t * kHalf, 6.1f + t * t * 0.9f, 0};
  };
  Prop bunting;
  for (int i = 0; i < kFlags; ++i) {
    const Vec3 tip = (along(i) + along(i + 1)) / 2.0f - Vec3{0, 0.55f, 0};
    bunting.shape.AddTriangle(along(i), along(i + 1), tip, kColors[i % std::size(kColors)]);
  }
  // TwoSided is called before the posts join, so it applies to the pennants alone.
  bunting.shape.TwoSided() += Post(7.2f, 0.16f, kTimber).Move(kHalf, 0, 0).Pair();
  return bunting;
}

Prop Grave() {
  Prop grave;
  grave.shape = Post(1.1f, 0.11f, kGreyPlank);
  grave.shape += Box({0.6f, 0.11f, 0.09f}, kGreyPlank).Move(0, 0.78f, 0);
  // Only the cross leans: the turn comes before the mound is added.
  grave.shape.Turn(0, 0, 6) += Rock({0.8f, 0.25f, 1.5f}, kDirt, 4).Move(0, 0.1f, -0.9f);
  return grave;
}

Prop Tent() {
  Prop tent;
  tent.shape =
      Extrusion({{-1.7f, 0}, {-1.5f, 0.9f}, {0, 2.5f}, {1.5f, 0.9f}, {1.7f, 0}}, 3.6f, kCanvas).Mottle(0.03f);
  // Lies 0.02 before the canvas end at -1.8, or the two would flicker.
  tent.shape.AddTriangle({-0.7f, 0, -1.82f}, {0, 2.1f, -1.82f}, {0.7f, 0, -1.82f}, kGloom);
  tent.shape += Post(2.8f, 0.08f, kTimber).Move(0, 0, -1.88f).Ring(2);
  // Two stacked blocks follow the slope of the sides in steps, and the ridge above 1.9 does not
  // block.
  return tent.AddSolid({0, 0, 0}, {3, 1, 3.6f}).AddSolid({0, 1, 0}, {1.4f, 0.9f, 3.6f});
}

Prop Campfire() {
  Prop fire;
  fire.shape = Taper({0.3f, 0.25f}, {0.18f, 0.14f}, 0.2f, kStone).Move(0, 0.08f, 0.6f).Ring(8).Mottle(0.1f);
  fire.shape += Strut({0, 0, 0.45f}, {0, 0.4f, 0}, 0.1f, kDarkTimber).Ring(4);
  fire.shape += Cone(0.3f, 0.3f, Color::Hex(0xFF8A2A), 5).Glow().Move(0, 0.15f, 0);
  fire.fixtures = {{Prop::Fixture::Fire, {0, 0, 0}}};
  return fire;
}

Prop Skull() {
  Prop skull;
  skull.shape = Taper({0.34f, 0.22f}, {0.14f, 0.12f}, 0.5f, kIvory).Turn(-100, 0, 0).Move(0, 0.13f, 0);
  skull.shape += Rod({0.12f, 0.22f, 0.2f}, {0.6f, 0.45f, 0.15f}, 0.06f, 0, kIvory, 4).Pair();
  return skull;
}

}  // namespace

// The wagon starts from Cart, so a change to the cart shows in both.
std::vector<PropMaker> StreetProps() {
  return {
      {"cart", Cart},
      {"wagon", CoveredWagon},
      {"stagecoach", Stagecoach},
      {"fence", Fence},
      {"crateStack", CrateStack},
      {"barrel", LoneBarrel},
      {"haystack", Haystack},
      {"bottleStand", BottleStand},
      {"well", Well},
      {"telegraphPole", TelegraphPole},
      {"lampPost", LampPost},
      {"wantedBoard", WantedBoard},
      {"bunting", Bunting},
      {"grave", Grave},
      {"tent", Tent},
      {"campfire", Campfire},
      {"skull", Skull},
  };
}

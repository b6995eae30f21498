// Things to crouch behind. They are all the same size, so that any of them can stand in front of any gunman.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"
#include "content/shapes/Dice.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

// The height of the solid in every cover here, whatever its picture measures; several makers size
// their parts to reach it.
constexpr float kHeight = 0.95f;

// The solid is a single box that is not measured from the shape, so a maker that changes its
// picture has to adjust width and depth by hand. The shading darkens the foot of the shape up to
// 0.6.
Prop Cover(Shape shape, float width, float depth = 0.8f) {
  Prop cover{shape.Smudge(0, 0.6f, 0.82f)};
  return cover.AddSolid({0, 0, 0}, {width, kHeight, depth});
}

Prop Crates() {
  // Stretched from 0.9 to the full 0.95. The small crate on the other side reaches nearly the
  // same: 0.72 + 0.26 * 0.85 = 0.94.
  Shape crates = Crate(0.9f, kPalePlank).Scale({1, kHeight / 0.9f, 0.9f}).Yaw(4).Move(-0.38f, 0, 0);
  crates += Crate(0.72f, kPlank).Yaw(-9).Move(0.5f, 0, 0.02f);
  crates += Crate(0.26f, kPalePlank).Scale({1.7f, 0.85f, 1.3f}).Yaw(16).Move(0.5f, 0.72f, 0);
  return Cover(crates, 1.65f);
}

Prop Barrels() {
  Shape barrels = Cask(0.42f, kHeight, kPlank).Move(-0.4f, 0, 0);
  return Cover(barrels += Cask(0.42f, kHeight, kGreyPlank).Yaw(20).Move(0.4f, 0, 0.04f), 1.5f, 0.7f);
}

Shape Bale() {
  Shape bale =
      BevelBox({0.95f, 0.5f, 0.75f}, 0.07f, kHay.Shaded(0.9f)).Mottle(0.05f).Smudge(-0.25f, 0.2f, 0.82f);
  // The straps are 0.01 larger than the bale, so they show on its faces. Raising it by 0.24, just
  // under half its height, sinks it slightly into whatever lies below.
  return (bale += Box({0.04f, 0.51f, 0.76f}, kTimber).Move(0.22f, 0, 0).Pair()).Move(0, 0.24f, 0);
}

Prop Hay() {
  Shape hay = Bale().Yaw(4).Move(0.48f, 0, 0).Pair();
  // The upper bale tops out at 0.46 + 0.49 = 0.95, the common height.
  return Cover(hay += Bale().Scale({1.35f, 1, 1}).Yaw(-5).Move(0, 0.46f, 0), 1.4f);
}

Prop Sacks() {
  constexpr Color kBurlap = Color::Hex(0xCDB385);
  Shape sack = Lathe(
      {{0, -0.34f}, {0.15f, -0.33f}, {0.22f, -0.18f}, {0.22f, 0.16f}, {0.13f, 0.3f}, {0, 0.33f}}, kBurlap, 6);
  // Shape calls change the shape in place, so this lays the one sack on its side for good. Each
  // use below starts from a copy, Shape(sack), to leave it as it is here.
  sack.Yaw(30).Turn(0, 0, 90).Scale({1, 0.9f, 1.5f}).Smudge(-0.2f, 0.1f, 0.78f);
  Shape wall = Shape(sack).Move(-0.63f, 0.16f, 0).Repeat(3, {0.63f, 0, 0});
  wall += Shape(sack).Scale({1.15f, 1, 1}).Turn(0, 5, -4).Move(0.37f, 0.47f, 0).Pair();
  wall += Shape(sack).Turn(0, -8, -5).Move(0.32f, 0.78f, 0).Pair();
  return Cover(wall.Mottle(0.03f), 1.4f, 0.6f);
}

Prop Boulder() {
  constexpr Color kWeathered = Color::Hex(0xB9805C);
  Shape rocks = Rock({1.15f, kHeight, 0.9f}, kWeathered, 3).Move(-0.3f, kHeight / 2, 0);
  rocks += Rock({0.95f, 0.85f, 0.8f}, kWeathered.Shaded(0.88f), 8).Move(0.42f, 0.42f, 0.03f);
  rocks += Rock({0.5f, 0.34f, 0.4f}, kWeathered.Shaded(1.1f), 5).Move(0.1f, 0.16f, -0.38f);
  return Cover(rocks, 1.3f, 0.6f);
}

// Firewood, stacked with its cut ends showing.
Prop Logs() {
  // A fixed seed gives the same pile each time. Logs draw from it in turn, so adding a draw or a
  // log changes those that follow.
  Dice dice(5);
  const auto log = [&dice](float x, float y) {
    // Made with a radius of 1 and scaled afterwards, so the cut ends shrink along with the bark.
    // The ends lie at 0.365, just beyond the cylinder's 0.36.
    Shape shape = Cylinder(1, 0.72f, kTimber, 7).Mottle(0.08f, dice.Seed()).Turn(90, 0, 0);
    shape += Disc(0.8f, kPalePlank.Shaded(dice.Between(0.9f, 1.1f)), 7).Move(0, 0, -0.365f).Ring(2);
    const float radius = dice.Between(0.17f, 0.21f);
    return shape.Scale({radius, radius, 1}).Turn(0, 0, dice.Spread(40)).Move(x, y, dice.Spread(0.09f));
  };
  Shape pile;
  for (const float x : {-0.57f, -0.19f, 0.19f, 0.57f}) pile += log(x, 0.17f);
  // Each row sits half a spacing over, in the hollows of the row below.
  for (const float x : {-0.38f, 0.0f, 0.38f}) pile += log(x, 0.48f);
  for (const float x : {-0.19f, 0.19f}) pile += log(x, 0.79f);
  return Cover(pile += Post(0.9f, 0.09f, kDarkTimber).Move(0.8f, 0, 0).Pair(), 1, 0.7f);
}

Prop LowWall() {
  constexpr Vec3 kBlock{0.46f, 0.23f, 0.42f};
  Shape wall;
  float y = 0;
  // Courses shift by 0.24, half the block spacing, so that the joints are staggered. Four of them
  // reach 3 * 0.24 + 0.23 = 0.95.
  for (const auto& [left, count] : {std::pair{-0.72f, 4}, {-0.48f, 3}, {-0.72f, 4}, {-0.48f, 3}}) {
    wall += Block(kBlock, kAdobe.Shaded(0.92f))
                .Smudge(0, 0.2f, 0.88f)
                .Move(left, y, 0)
                .Repeat(count, {0.48f, 0, 0});
    y += 0.24f;
  }
  // A darker core, thinner than the blocks, fills the 0.02 gaps as mortar. It is joined on after
  // the mottling and so stays even.
  wall.Mottle(0.06f) += Block({1.86f, 0.7f, 0.39f}, kAdobe.Shaded(0.8f));
  return Cover(wall, 1.6f, 0.45f);
}

Prop Boards() {
  Shape fence;
  float x = -0.72f;
  for (const float height : {0.9f, 0.97f, 0.88f, 0.95f, 0.98f, 0.86f}) {
    // The height also sets the shade: 0.86 gives 1.01 and 0.98 gives 1.13, so taller boards are
    // lighter.
    fence += Block({0.27f, height, 0.07f}, kGreyPlank.Shaded(height + 0.15f)).Move(x, 0, 0);
    x += 0.29f;
  }
  fence += Box({1.85f, 0.12f, 0.14f}, kTimber).Move(0, 0.25f, 0).Repeat(2, {0, 0.45f, 0});
  return Cover(fence, 1.7f, 0.2f);
}

Prop Trough() {
  Shape trough =
      Walls({3.1f, 1.26f, 1.3f}, Siding::Logs, kPalePlank).TwoSided().Scale(0.58f).Move(0, 0.18f, 0);
  trough += Block({0.07f, 0.74f, 0.78f}, kIron).Without(kUp).Move(0.45f, 0.17f, 0).Pair();
  trough += Panel(1.8f, 0.75f, kWater).Turn(90, 0, 0).Move(0, 0.82f, 0);
  return Cover(trough += Post(kHeight, 0.13f, kTimber).Move(0.87f, 0, 0.35f).Pair().Ring(2), 1.8f);
}

Prop OreCart() {
  Shape cart = Taper({1.2f, 0.6f}, {1.55f, 0.8f}, 0.6f, kRust).Move(0, 0.54f, 0);
  cart += Box({1.62f, 0.08f, 0.86f}, kIron).Move(0, 0.81f, 0);
  // Ribs use the cart's own taper, 0.03 deeper, so they hug its sloping sides.
  cart += Taper({0.07f, 0.63f}, {0.07f, 0.83f}, 0.58f, kIron).Move(-0.4f, 0.53f, 0).Repeat(3, {0.4f, 0, 0});
  // The centre height equals the radius, so the wheels touch the ground.
  cart += Cylinder(0.2f, 0.08f, kBlackIron).Turn(90, 0, 0).Move(0.4f, 0.2f, 0.35f).Pair().Ring(2);
  cart += Rock({0.7f, 0.24f, 0.6f}, kStone, 2).Move(-0.3f, 0.87f, 0);
  return Cover(cart += Rock({0.55f, 0.22f, 0.5f}, kGold, 6).Move(0.35f, 0.87f, 0), 1.45f, 0.7f);
}

Prop Strongboxes() {
  Shape box = Block({0.85f, 0.47f, 0.7f}, kPine);
  box += Block({0.07f, 0.48f, 0.72f}, kBrass).Move(0.28f, 0, 0).Pair();
  box += Lettering("$", 0.24f, kGold).Move(0, 0.24f, -0.36f).Ring(2);
  Shape stack = Shape(box).Move(-0.44f, 0, 0).Repeat(2, {0.88f, 0, 0});
  // The last use of box, so it is scaled itself and not copied.
  return Cover(stack += box.Scale({1.4f, 1, 1}).Yaw(7).Move(0, 0.47f, 0), 1.3f, 0.7f);
}

}  // namespace

// Pairs each name with its maker without calling it, so listing the covers builds nothing. A new
// cover needs an entry here to be found.
std::vector<PropMaker> CoverProps() {
  return {
      {"crates", Crates},   {"barrels", Barrels},         {"hay", Hay},
      {"sacks", Sacks},     {"boulder", Boulder},         {"logs", Logs},
      {"lowWall", LowWall}, {"boards", Boards},           {"trough", Trough},
      {"oreCart", OreCart}, {"strongboxes", Strongboxes},
  };
}

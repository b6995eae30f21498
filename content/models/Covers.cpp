// Things to crouch behind. They are all the same size, so that any of them can stand in front of any gunman.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

constexpr float kHeight = 0.95f;

Prop Cover(Shape shape, float width, float depth = 0.8f) {
  Prop cover{shape.Smudge(0, 0.6f, 0.82f)};
  return cover.AddSolid({0, 0, 0}, {width, kHeight, depth});
}

Prop Crates() {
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
  Shape bale = BevelBox({0.95f, 0.5f, 0.75f}, 0.07f, kHay).Mottle(0.05f);
  return (bale += Box({0.04f, 0.51f, 0.76f}, kTimber).Move(0.22f, 0, 0).Pair()).Move(0, 0.24f, 0);
}

Prop Hay() {
  Shape hay = Bale().Yaw(4).Move(0.48f, 0, 0).Pair();
  return Cover(hay += Bale().Scale({1.35f, 1, 1}).Yaw(-5).Move(0, 0.46f, 0), 1.4f);
}

Prop Sacks() {
  const Shape sack =
      Lathe({{0, -0.36f}, {0.2f, -0.3f}, {0.23f, 0}, {0.2f, 0.3f}, {0, 0.36f}}, kCanvas.Shaded(0.88f), 6)
          .Turn(0, 0, 90)
          .Scale({1, 0.85f, 1.6f});
  Shape wall = Shape(sack).Move(-0.62f, 0.16f, 0).Repeat(3, {0.62f, 0, 0});
  wall += Shape(sack).Scale({1.25f, 1, 1}).Move(0.4f, 0.47f, 0).Pair();
  wall += Shape(sack).Yaw(6).Move(0.31f, 0.78f, 0).Pair();
  return Cover(wall.Mottle(0.04f), 1.5f, 0.6f);
}

Prop Boulder() {
  Shape rocks = Rock({1.6f, kHeight, 0.95f}, kPaleRock, 3).Move(-0.1f, kHeight / 2, 0);
  rocks += Rock({0.8f, 0.65f, 0.75f}, kRock, 8).Move(0.68f, 0.3f, -0.05f);
  return Cover(rocks += Rock({0.45f, 0.3f, 0.4f}, kRock, 5).Move(-0.85f, 0.14f, -0.25f), 1.2f, 0.6f);
}

Prop Logs() {
  const Shape log = Cylinder(0.19f, 1.8f, kTimber, 6).PaintTop(kPalePlank).Mottle(0.08f).Turn(0, 0, 90);
  Shape pile = Shape(log).Move(0, 0.17f, -0.18f).Repeat(2, {0.06f, 0, 0.36f});
  pile += Shape(log).Mirror().Move(-0.05f, 0.48f, -0.17f).Repeat(2, {0.1f, 0, 0.34f});
  pile += Shape(log).Move(0.04f, 0.78f, 0);
  return Cover(pile += Post(0.9f, 0.09f, kDarkTimber).Move(0.6f, 0, -0.4f).Pair().Ring(2), 1.8f, 0.6f);
}

Prop LowWall() {
  Shape wall = Extrusion({{-1, 0},
                          {-1, 0.7f},
                          {-0.72f, 0.72f},
                          {-0.7f, kHeight},
                          {0.55f, kHeight},
                          {0.6f, 0.75f},
                          {0.9f, 0.6f},
                          {1.05f, 0}},
                         0.5f, kAdobe);
  Shape bricks = Panel(0.32f, 0.14f, kBrick).Move(-0.6f, 0.3f, -0.26f).Repeat(2, {0.18f, 0.17f, 0});
  bricks += Panel(0.32f, 0.14f, kBrick).Move(0.4f, 0.62f, -0.26f);
  return Cover(wall += bricks.Ring(2), 1.7f, 0.5f);
}

Prop Boards() {
  Shape fence;
  float x = -0.72f;
  for (const float height : {0.9f, 0.97f, 0.88f, 0.95f, 0.98f, 0.86f}) {
    fence += Block({0.27f, height, 0.07f}, kGreyPlank.Shaded(height + 0.15f)).Move(x, 0, 0);
    x += 0.29f;
  }
  fence += Box({1.85f, 0.12f, 0.14f}, kTimber).Move(0, 0.25f, 0).Repeat(2, {0, 0.45f, 0});
  return Cover(fence, 1.7f, 0.2f);
}

Prop Trough() {
  Shape trough = Walls({1.8f, 0.75f, 0.75f}, Siding::Clapboard, kPlank).TwoSided().Move(0, 0.17f, 0);
  trough += Panel(1.8f, 0.75f, kWater).Turn(90, 0, 0).Move(0, 0.82f, 0);
  return Cover(trough += Post(kHeight, 0.13f, kTimber).Move(0.87f, 0, 0.35f).Pair().Ring(2), 1.8f);
}

Prop OreCart() {
  Shape cart = Taper({1.2f, 0.6f}, {1.55f, 0.8f}, 0.6f, kRust).Move(0, 0.54f, 0);
  cart += Box({1.62f, 0.08f, 0.86f}, kIron).Move(0, 0.8f, 0);
  cart += Cylinder(0.2f, 0.08f, kBlackIron).Turn(90, 0, 0).Move(0.4f, 0.2f, 0.35f).Pair().Ring(2);
  cart += Rock({0.7f, 0.24f, 0.6f}, kStone, 2).Move(-0.3f, 0.87f, 0);
  return Cover(cart += Rock({0.55f, 0.22f, 0.5f}, kGold, 6).Move(0.35f, 0.87f, 0), 1.45f, 0.7f);
}

Prop Strongboxes() {
  Shape box = Block({0.85f, 0.47f, 0.7f}, kPine);
  box += Block({0.07f, 0.48f, 0.72f}, kBrass).Move(0.28f, 0, 0).Pair();
  box += Lettering("$", 0.24f, kGold).Move(0, 0.24f, -0.36f).Ring(2);
  Shape stack = Shape(box).Move(-0.44f, 0, 0).Repeat(2, {0.88f, 0, 0});
  return Cover(stack += box.Scale({1.4f, 1, 1}).Yaw(7).Move(0, 0.47f, 0), 1.3f, 0.7f);
}

}  // namespace

std::vector<PropMaker> CoverProps() {
  return {
      {"crates", Crates},   {"barrels", Barrels},         {"hay", Hay},
      {"sacks", Sacks},     {"boulder", Boulder},         {"logs", Logs},
      {"lowWall", LowWall}, {"boards", Boards},           {"trough", Trough},
      {"oreCart", OreCart}, {"strongboxes", Strongboxes},
  };
}

/*
 * Builds the cacti, shrubs, grasses and trees, and lists them by name. Small helpers make stems,
 * arms and boughs that several plants share, and the functions that take sizes are wrapped in
 * lambdas to give variants. Where a plant has a solid, it covers the trunk alone, so arms and
 * leaves stop nothing.
 */
#include "content/models/PropMakers.h"
#include "content/shapes/Dice.h"
#include "content/shapes/Shapes.h"

using namespace palette;
using namespace shapes;

namespace {

Shape CactusStem(float radius, float height) {
  // The last three points round off the top, so `height` must be greater than `radius`. For 0.29
  // and 4.2 they are at 3.91, 4.13 and 4.2.
  return Lathe(
      {{radius * 0.9f, 0}, {radius, height - radius}, {radius * 0.6f, height - radius * 0.25f}, {0, height}},
      kCactus, 5);
}

Shape CactusArm(float height, float length) {
  // Tilted along {4, 1, 0}, the limb ends near x = 0.81, y = 0.2. That is inside the upright stem,
  // which spans 0.49 to 0.87, so the joint is hidden.
  Shape arm = Lathe({{0.19f, 0}, {0.19f, 0.72f}, {0, 0.84f}}, kCactus, 4).Point({4, 1, 0});
  return (arm += CactusStem(0.19f, length).Move(0.68f, 0.05f, 0)).Move(0, height, 0);
}

Prop Saguaro(float height, float leftArm, float rightArm) {
  Prop cactus{CactusStem(0.29f, height)};
  cactus.shape += CactusArm(leftArm, height * 0.36f).Yaw(170);
  // Zero means no right arm, as in the young plant.
  if (rightArm > 0) cactus.shape += CactusArm(rightArm, height * 0.3f);
  cactus.shape.Mottle(0.07f).Smudge(0, height, 0.85f);
  return cactus.AddSolid({0, 0, 0}, {0.45f, height, 0.45f});
}

Prop PricklyPear() {
  const Shape pad = Lathe({{0, 0}, {0.2f, 0.2f}, {0.2f, 0.38f}, {0, 0.52f}}, kCactus.Shaded(1.12f), 4)
                        .Scale({1.3f, 1, 0.4f});
  Prop pear{pad};
  // Transforms change a shape in place, so they work on a copy of the pad.
  pear.shape += Shape(pad).Turn(0, 30, 38).Move(-0.08f, 0.3f, 0).Pair();
  pear.shape += Shape(pad).Turn(0, -20, -55).Move(0.12f, 0, 0.1f);
  pear.shape += Cone(0.07f, 0.12f, kRed, 3).Move(0.36f, 0.76f, 0.16f).Pair();
  return pear;
}

// Blades that fan out from one root.
Prop Tuft(int blades, float height, float width, Color color) {
  // Seeded with the number of blades, so tufts of equal count draw the same numbers.
  Dice dice(blades);
  Prop tuft;
  for (int i = 0; i < blades; ++i) {
    Shape blade;
    blade.AddTriangle({-width, 0, 0}, {0, height * dice.Between(0.7f, 1), height * 0.5f}, {width, 0, 0},
                      color);
    tuft.shape += blade.Yaw(360.0f * static_cast<float>(i) / static_cast<float>(blades) + dice.Spread(20));
  }
  // A blade is a single triangle and would vanish from behind without TwoSided.
  tuft.shape.TwoSided().Smudge(0, height, 0.8f).Glow(0.4f);
  return tuft;
}

Prop Bush() {
  Prop bush{Rock({1.1f, 0.65f, 1}, kSage, 11).Move(0, 0.3f, 0)};
  bush.shape += Cone(0.42f, 0.5f, kSage.Shaded(0.88f), 5).Move(0.55f, 0.24f, -0.2f);
  return bush;
}

// Centred on the origin, since it rolls.
Prop Tumbleweed() {
  Dice dice(9);
  Prop weed;
  for (int i = 0; i < 8; ++i) {
    const float radius = dice.Between(0.22f, 0.37f);
    // A hoop is a thin open band about the origin, which keeps the weed centred however it is
    // pointed.
    weed.shape += Lathe({{radius, -0.012f}, {radius - 0.02f, 0.014f}}, kPlank, 7).Point(dice.OnUnitSphere());
  }
  weed.shape.TwoSided().Mottle(0.15f);
  return weed;
}

Shape Boughs(Color bark) {
  Shape tree = Rod({0, -0.1f, 0}, {0.2f, 2.2f, 0}, 0.32f, 0.2f, bark, 5);
  // Starts 0.1 below the top of the trunk, so no gap shows at the fork.
  tree += Rod({0.2f, 2.1f, 0}, {-0.9f, 3.7f, 0.3f}, 0.17f, 0.09f, bark, 4);
  tree += Rod({0.2f, 2.1f, 0}, {1.3f, 3.4f, -0.2f}, 0.17f, 0.09f, bark, 4);
  tree += Rod({-0.9f, 3.7f, 0.3f}, {-0.6f, 5, 0}, 0.09f, 0, bark, 4);
  tree += Rod({-0.5f, 3.1f, 0.2f}, {-2, 3.8f, -0.3f}, 0.09f, 0, bark, 4);
  tree += Rod({1.3f, 3.4f, -0.2f}, {2.4f, 3.9f, 0.3f}, 0.09f, 0, bark, 4);
  return tree += Rod({1, 3.1f, -0.15f}, {0.8f, 4.6f, -0.5f}, 0.08f, 0, bark, 4);
}

Prop DeadTree() {
  return Prop{Boughs(kGreyPlank.Shaded(0.75f))}.AddSolid({0.1f, 0, 0}, {0.45f, 2.2f, 0.45f});
}

Prop Cottonwood() {
  Prop tree{Boughs(kTimber)};
  tree.shape += Rock({3.4f, 2.2f, 3.2f}, kSage, 1).Move(-1.1f, 4.4f, 0);
  tree.shape += Rock({3, 2, 2.8f}, kCactus.Shaded(1.15f), 2).Move(1.5f, 4.2f, 0);
  tree.shape += Rock({3, 2, 2.8f}, kSage.Shaded(1.08f), 3).Move(0.2f, 5.5f, 0.2f);
  return tree.AddSolid({0.1f, 0, 0}, {0.45f, 2.2f, 0.45f});
}

Prop Pine() {
  Prop pine{Lathe({{0.24f, 0}, {0.18f, 1.8f}}, kDarkTimber, 4)};
  pine.shape += Cone(1.8f, 3, kPine, 6).Move(0, 2.9f, 0);
  // Six sides are 60 degrees apart, so a turn of 30 sets these corners over the flats of the cone
  // below.
  pine.shape += Cone(1.4f, 2.7f, kPine.Shaded(1.1f), 6).Yaw(30).Move(0, 4.4f, 0);
  pine.shape += Cone(0.95f, 2.4f, kPine.Shaded(1.2f), 6).Move(0, 5.9f, 0);
  return pine.AddSolid({0, 0, 0}, {0.4f, 5, 0.4f});
}

}  // namespace

// Only lambdas without captures convert to the plain function pointer that PropMaker holds.
std::vector<PropMaker> PlantProps() {
  return {
      {"saguaro", [] { return Saguaro(4.2f, 1.5f, 2.1f); }},
      {"youngSaguaro", [] { return Saguaro(2.8f, 1.2f, 0); }},
      {"pricklyPear", PricklyPear},
      {"agave", [] { return Tuft(7, 0.8f, 0.13f, kCactus); }},
      {"grass", [] { return Tuft(5, 0.36f, 0.05f, Lerp(kHay, kSage, 0.55f)); }},
      {"bush", Bush},
      {"tumbleweed", Tumbleweed},
      {"deadTree", DeadTree},
      {"cottonwood", Cottonwood},
      {"pine", Pine},
  };
}

/*
 * Assembles a rifle by adding up simple shapes in one frame: X runs across the gun, Y up and Z
 * forward to the muzzle. BuildRifle turns the barrel length into a muzzle position and passes it
 * down. Works picks a barrel and action layout by pattern, and the stock, trigger and sights are
 * then added to whichever came back. Helpers place parts in final coordinates, so parts meet only
 * because their numbers overlap, and moving one means checking its neighbours.
 */
#include "content/models/GunDesign.h"
#include "content/shapes/Shapes.h"

using namespace gun_parts;
using namespace shapes;

namespace {

constexpr float kBoreHeight = 0.062f;
constexpr float kBarrelRadius = 0.015f;
constexpr float kStockWidth = 0.042f;
constexpr float kReceiverWidth = 0.046f;
// Barrel length is counted from here: 0.6 puts the muzzle at 0.8. The musket's barrel begins
// further back, at 0.06, but its muzzle is measured the same way.
constexpr float kBarrelStart = 0.2f;

// Outline points read as Z, then Y. The front edge at 0.05 reaches past the rear of the receiver
// at 0.045, so no gap shows between them.
Shape Stock(const GunDesign& design) {
  Shape stock = Profile({{0.05f, 0.05f},
                         {-0.05f, 0.014f},
                         {-0.085f, 0.024f},
                         {-0.32f, 0.004f},
                         {-0.308f, -0.06f},
                         {-0.32f, -0.13f},
                         {-0.06f, -0.04f},
                         {0, -0.022f},
                         {0.05f, -0.002f}},
                        kStockWidth, design.stock);
  stock +=
      Strap({{-0.32f, 0.002f}, {-0.31f, -0.06f}, {-0.32f, -0.126f}}, 0.014f, design.trim).Scale({1.8f, 1, 1});
  if (design.Has(GunDesign::kStar))
    stock += OnBothSides(Star(0.038f, design.trim), kStockWidth, -0.23f, -0.042f);
  if (design.Has(GunDesign::kWrap)) {
    stock += Profile({{-0.12f, 0.025f}, {-0.23f, 0.015f}, {-0.23f, -0.103f}, {-0.12f, -0.065f}},
                     kStockWidth + 0.006f, design.trim);
    stock += Cylinder(0.008f, 0.055f, palette::kBrass, 5)
                 .Move(kStockWidth / 2 + 0.004f, -0.025f, -0.14f)
                 .Repeat(4, {0, -0.003f, -0.023f})
                 .Pair();
  }
  return stock;
}

Shape Receiver(const GunDesign& design) {
  Shape receiver = Profile(
      {{0.045f, -0.004f}, {0.045f, 0.05f}, {0.08f, 0.08f}, {0.21f, 0.08f}, {0.21f, 0.008f}, {0.15f, -0.004f}},
      kReceiverWidth, design.frame);
  receiver += Hammer(0, 0, design.barrel).Scale(1.4f).Move(0, 0.074f, 0.052f);
  const Shape plate = design.Has(GunDesign::kInlay) ? Star(0.03f, design.trim, 4).Scale({2, 1, 1})
                                                    : Panel(0.05f, 0.016f, design.frame.Shaded(0.6f));
  return receiver += OnBothSides(plate, kReceiverWidth, 0.135f, 0.038f);
}

Shape TriggerAndGuard(const GunDesign& design) {
  Shape parts =
      Strap({{0.03f, -0.008f}, {0.036f, -0.04f}, {0.08f, -0.04f}, {0.098f, 0}}, 0.007f, design.frame);
  return parts += Strap({{0.058f, 0}, {0.054f, -0.016f}, {0.062f, -0.028f}}, 0.005f, design.barrel);
}

// The flat top at 0.058 lies just under the bore line, so a barrel beds into the wood instead of
// resting on it. The last 0.03 slopes up to a blunt nose, so the far end must lie further than
// that from the near one.
Shape ForeStock(float from, float to, float width, Color color) {
  return Profile({{from, 0.058f}, {to, 0.058f}, {to, 0.026f}, {to - 0.03f, 0.018f}, {from, 0.006f}}, width,
                 color);
}

// Bands are laid backwards from the foremost one: four from 1.0 sit at 1.0, 0.86, 0.72 and 0.58.
// The caller has to keep the count short enough for the gun.
Shape Bands(const GunDesign& design, float last, int count) {
  return Box({kStockWidth + 0.004f, 0.066f, 0.016f}, design.trim)
      .Move(0, 0.046f, last)
      .Repeat(count, {0, 0, -0.14f});
}

Shape Sights(const GunDesign& design, float muzzle) {
  constexpr float kScopeHeight = 0.118f;
  Shape sights = Profile({{-0.045f, 0}, {-0.02f, 0.018f}, {-0.01f, 0.018f}, {-0.01f, 0}}, 0.006f, design.trim)
                     .Move(0, kBoreHeight + 0.012f, muzzle);
  // The short scope wins if both flags are set, and the small rear sight appears only when neither
  // is. The front blade stays in each case.
  if (design.Has(GunDesign::kScope)) {
    // Lathe points are radius and height, so the tube is made upright and Turn lays it along the
    // gun, from Z 0.03 to 0.34.
    sights += Lathe({{0, 0},
                     {0.021f, 0},
                     {0.021f, 0.05f},
                     {0.015f, 0.07f},
                     {0.015f, 0.21f},
                     {0.027f, 0.25f},
                     {0.027f, 0.31f},
                     {0, 0.31f}},
                    design.barrel)
                  .Turn(90, 0, 0)
                  .Move(0, kScopeHeight, 0.03f);
    // At 0.341 the glass clears the tube's end at 0.34, which would otherwise hide it; the half
    // turn faces it forward.
    sights += Disc(0.021f, palette::kWater).Yaw(180).Move(0, kScopeHeight, 0.341f);
    sights += Box({0.034f, 0.064f, 0.016f}, design.trim).Move(0, 0.104f, 0.115f).Repeat(2, {0, 0, 0.1f});
  } else if (design.Has(GunDesign::kLongScope)) {
    sights += Tube(0.04f, 0.62f, kScopeHeight - 0.006f, 0.013f, design.trim);
    sights += Box({0.03f, 0.058f, 0.014f}, design.barrel).Move(0, 0.099f, 0.14f).Repeat(2, {0, 0, 0.4f});
  } else {
    sights += Box({0.018f, 0.014f, 0.012f}, design.barrel).Move(0, kBoreHeight + 0.02f, 0.27f);
  }
  return sights;
}

Shape LeverAction(const GunDesign& design, float muzzle) {
  const float drop = design.Has(GunDesign::kBigLoop) ? 0.045f : 0;
  Shape gun = Receiver(design);
  gun += Strap({{0.034f, -0.036f},
                {0.02f, -0.062f - drop},
                {-0.05f, -0.082f - drop},
                {-0.072f - drop / 2, -0.062f},
                {-0.052f, -0.04f}},
               0.007f, design.frame);
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight, kBarrelRadius, design.barrel);
  // Its top, 0.035 + 0.012, equals the underside of the barrel, 0.062 - 0.015, so the two tubes
  // just touch.
  gun += Tube(kBarrelStart, muzzle - 0.03f, 0.035f, 0.012f, design.barrel.Shaded(0.85f), 6);
  gun += ForeStock(0.21f, 0.44f, kStockWidth, design.stock);
  gun += Bands(design, 0.42f, 1);
  if (design.Has(GunDesign::kBands)) gun += Bands(design, muzzle - 0.07f, 2).Scale({0.78f, 1, 1});
  return gun;
}

Shape DoubleBarrel(const GunDesign& design, float muzzle) {
  Shape gun = Receiver(design).Scale({1.3f, 1, 1});
  // Stacked one above the other. The 0.034 step is less than the 0.038 width of a barrel, so they
  // merge along the seam.
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight + 0.004f, 0.019f, design.barrel).Repeat(2, {0, -0.034f, 0});
  return gun += ForeStock(0.21f, 0.42f, 0.054f, design.stock).Move(0, -0.012f, 0);
}

Shape Musket(const GunDesign& design, float muzzle) {
  Shape gun = ForeStock(0.045f, muzzle - 0.1f, kStockWidth, design.stock);
  gun += Barrel(0.06f, muzzle, kBoreHeight, kBarrelRadius, design.barrel);
  gun += Box({kReceiverWidth, 0.026f, 0.12f}, design.frame).Move(0, 0.034f, 0.11f);
  gun += Hammer(0, 0, design.frame).Scale(1.8f).Move(0.02f, 0.08f, 0.075f);
  gun += Tube(0.4f, muzzle - 0.03f, 0.02f, 0.005f, design.barrel, 4);
  return gun += Bands(design, muzzle - 0.12f, design.Has(GunDesign::kBands) ? 4 : 2);
}

Shape BoltAction(const GunDesign& design, float muzzle) {
  Shape gun = ForeStock(0.045f, 0.52f, 0.05f, design.stock);
  gun += Profile({{0.01f, -0.015f}, {-0.015f, -0.085f}, {-0.065f, -0.07f}, {-0.06f, -0.03f}}, 0.04f,
                 design.stock);
  gun += Tube(0.04f, 0.24f, kBoreHeight, 0.021f, design.frame);
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight, kBarrelRadius, design.barrel);
  gun += Tube(muzzle - 0.06f, muzzle - 0.002f, kBoreHeight, 0.021f, design.trim);
  gun += Rod({0, kBoreHeight, 0.08f}, {0.05f, 0.04f, 0.07f}, 0.005f, 0.005f, design.frame, 4);
  gun += Sphere(0.012f, design.trim, 6).Move(0.052f, 0.038f, 0.07f);
  return gun += Box({0.032f, 0.05f, 0.07f}, design.frame).Move(0, -0.012f, 0.15f);
}

Shape Works(const GunDesign& design, float muzzle) {
  switch (design.pattern) {
    case GunDesign::kDoubleBarrel:
      return DoubleBarrel(design, muzzle);
    case GunDesign::kMusket:
      return Musket(design, muzzle);
    case GunDesign::kBoltAction:
      return BoltAction(design, muzzle);
    default:
      return LeverAction(design, muzzle);
  }
}

}  // namespace

GunModel BuildRifle(const GunDesign& design) {
  const float muzzle = kBarrelStart + design.barrelLength;
  Shape gun = Works(design, muzzle);
  gun += Stock(design);
  gun += TriggerAndGuard(design);
  gun += Sights(design, muzzle);
  // The foregrip point is fixed, so a new layout needs a fore stock around Z 0.3.
  return {.shape = gun, .muzzle = {0, kBoreHeight, muzzle}, .foregrip = {0, 0.01f, 0.3f}};
}

/*
 * Turns a GunDesign into the model of a handgun. BuildPistol works out where the muzzle is,
 * PistolShape picks the builder for the design's pattern, and that builder joins shared parts such
 * as the grip, breech, frame and drum to its own barrel. The parts are made in place in one common
 * space, with x across the gun, y up and z towards the muzzle, so they fit only while they agree
 * on the constants below. Outlines are given as pairs of z and y.
 */
#include "content/models/GunDesign.h"
#include "content/shapes/Shapes.h"

using namespace gun_parts;
using namespace shapes;

namespace {

constexpr float kBoreHeight = 0.082f;
constexpr float kGripWidth = 0.034f;
constexpr float kFrameWidth = 0.026f;
// The drum fills the gap from here to kCylinderFront exactly, and the breech and the frame draw
// their edges on the same two values.
constexpr float kCylinderBack = 0.045f;
constexpr float kCylinderFront = 0.1f;
// Lies inside the frame's front post, which runs from 0.1 to 0.12, so the root of the barrel is
// hidden.
constexpr float kBarrelStart = 0.112f;

Shape Grip(const GunDesign& design) {
  const std::vector<Vec2> flared{{0.026f, 0.03f},   {0.014f, 0.005f},  {0.01f, -0.025f},  {0.014f, -0.056f},
                                 {-0.04f, -0.056f}, {-0.032f, -0.01f}, {-0.017f, 0.026f}, {0.002f, 0.046f}};
  const std::vector<Vec2> round{{0.026f, 0.03f},   {0.012f, 0.004f},   {0.009f, -0.022f},
                                {0.016f, -0.046f}, {-0.004f, -0.055f}, {-0.026f, -0.042f},
                                {-0.033f, -0.01f}, {-0.019f, 0.026f},  {0.002f, 0.046f}};
  const bool isRound = design.Has(GunDesign::kRoundButt);
  Shape grip = Profile(isRound ? round : flared, kGripWidth, design.stock);
  // Only the flared butt has a flat underside to cap. It runs from z = -0.04 to 0.014, so a cap
  // 0.058 long centred on -0.013 overhangs it by 0.002 at both ends.
  if (!isRound) grip += Box({kGripWidth + 0.003f, 0.007f, 0.058f}, design.trim).Move(0, -0.058f, -0.013f);
  // The wrap takes the place of the badge, which would sit among its three bands.
  if (design.Has(GunDesign::kWrap)) {
    grip += Box({kGripWidth + 0.004f, 0.009f, 0.05f}, design.trim)
                .Turn(12, 0, 0)
                .Move(0, -0.034f, -0.013f)
                .Repeat(3, {0, 0.016f, 0.002f});
  } else {
    const Shape badge = design.Has(GunDesign::kStar) ? Star(0.015f, design.trim) : Disc(0.005f, design.trim);
    grip += OnBothSides(badge, kGripWidth, -0.01f, -0.012f);
  }
  return grip;
}

Shape TriggerAndGuard(const GunDesign& design) {
  // The ends of the guard and the top of the trigger are at y = 0.034, above the frame's lower
  // edge at 0.03, so that they are sunk in it.
  Shape parts =
      Strap({{0.03f, 0.034f}, {0.033f, 0.008f}, {0.047f, -0.001f}, {0.066f, 0.003f}, {0.076f, 0.034f}},
            0.005f, design.trim);
  return parts += Strap({{0.047f, 0.034f}, {0.045f, 0.02f}, {0.052f, 0.01f}}, 0.004f, design.barrel);
}

// The part that the grip, the hammer and the trigger are fixed to.
Shape Breech(const GunDesign& design) {
  Shape breech = Profile({{-0.006f, 0.04f},
                          {0.012f, 0.075f},
                          {0.03f, 0.094f},
                          {kCylinderBack, 0.097f},
                          {kCylinderBack, 0.03f},
                          {0.022f, 0.026f}},
                         kFrameWidth, design.frame);
  breech += Hammer(0.014f, 0.088f, design.barrel);
  breech += Grip(design);
  breech += TriggerAndGuard(design);
  const Shape mark =
      design.Has(GunDesign::kInlay) ? Star(0.014f, design.trim, 4) : Disc(0.004f, design.barrel, 6);
  return breech += OnBothSides(mark, kFrameWidth, 0.026f, 0.052f);
}

// The drum is built upright because Ring copies about the vertical axis, and is laid along the
// barrel only at the end. Six flutes on twelve sides are 60 degrees apart, so they meet every
// second side. Passing the drum's own colour as `flutes` makes them blend in.
Shape Chambers(float radius, Color color, Color flutes) {
  constexpr float kLength = kCylinderFront - kCylinderBack;
  Shape drum = Cylinder(radius, kLength, color, 12);
  drum += Panel(radius * 0.36f, kLength * 0.62f, flutes).Move(0, kLength * 0.19f, -radius * 0.975f).Ring(6);
  return drum.Turn(90, 0, 0).Move(0, 0.067f, (kCylinderBack + kCylinderFront) / 2);
}

// The blade lies wholly behind `z`, from 0.028 to 0.005 back, so callers pass the muzzle itself.
// They set `y` slightly below the surface to leave no gap.
Shape FrontSight(float z, float y, Color color) {
  return Profile({{-0.028f, 0}, {-0.012f, 0.012f}, {-0.006f, 0.012f}, {-0.005f, 0}}, 0.005f, color)
      .Move(0, y, z);
}

Shape Bands(const GunDesign& design, float muzzle, float radius) {
  if (!design.Has(GunDesign::kBands)) return {};
  // The step spreads three bands over any length: the rearmost starts at 0.112 + 0.018 = 0.13,
  // just clear of the frame's post. With a barrel of 0.15 they are 0.06 apart.
  return Tube(muzzle - 0.012f, muzzle - 0.003f, kBoreHeight, radius + 0.003f, design.trim)
      .Repeat(3, {0, 0, -(design.barrelLength - 0.03f) / 2});
}

Shape RevolverFrame(const GunDesign& design) {
  Shape frame = Breech(design);
  frame += Profile({{kCylinderBack, 0.03f},
                    {kCylinderBack, 0.042f},
                    {kCylinderFront, 0.042f},
                    {kCylinderFront, 0.096f},
                    {0.12f, 0.096f},
                    {0.12f, 0.05f},
                    {0.106f, 0.03f}},
                   kFrameWidth, design.frame);
  // The strap over the drum runs from z = 0.035 to 0.117 and ties the breech to the front post.
  // The test reads the design's own pattern, not which builder called.
  if (design.pattern != GunDesign::kOpenTop) {
    frame += Box({0.018f, 0.008f, 0.082f}, design.frame).Move(0, 0.099f, 0.076f);
  }
  return frame;
}

Shape Revolver(const GunDesign& design, float muzzle) {
  constexpr float kRadius = 0.0125f;
  Shape gun = RevolverFrame(design);
  gun += Chambers(0.028f, design.barrel, design.barrel.Shaded(0.6f));
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight, kRadius, design.barrel);
  gun += Tube(kBarrelStart, kBarrelStart + design.barrelLength * 0.6f, 0.063f, 0.0075f, design.frame, 6);
  gun += FrontSight(muzzle, kBoreHeight + 0.01f, design.trim);
  return gun += Bands(design, muzzle, kRadius);
}

Shape OpenTop(const GunDesign& design, float muzzle) {
  constexpr float kRadius = 0.013f;
  const float leverEnd = kBarrelStart + design.barrelLength * 0.8f;
  Shape gun = RevolverFrame(design);
  gun += Chambers(0.029f, design.barrel, design.Has(GunDesign::kInlay) ? design.trim : design.barrel);
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight, kRadius, design.barrel, 6);
  gun +=
      Profile({{0.118f, 0.075f}, {0.118f, 0.036f}, {0.14f, 0.04f}, {0.175f, 0.075f}}, 0.02f, design.barrel);
  // The lever's last point, at 0.072, is above the underside of the barrel at 0.082 - 0.013 =
  // 0.069, so its tip meets the metal.
  gun += Strap({{0.14f, 0.052f}, {leverEnd, 0.06f}, {leverEnd, 0.072f}}, 0.007f, design.frame);
  gun += Sphere(0.005f, design.trim, 5).Move(0, kBoreHeight + 0.015f, muzzle - 0.012f);
  return gun += Bands(design, muzzle, kRadius);
}

Shape Magnum(const GunDesign& design, float muzzle) {
  const float middle = (kBarrelStart + muzzle) / 2;
  Shape gun = RevolverFrame(design);
  gun += Chambers(0.032f, design.frame, design.frame.Shaded(0.55f));
  gun += Barrel(kBarrelStart, muzzle, kBoreHeight, 0.0145f, design.barrel);
  gun += Box({0.018f, 0.024f, design.barrelLength - 0.004f}, design.barrel).Move(0, 0.062f, middle);
  gun += Box({0.012f, 0.005f, design.barrelLength}, design.frame).Move(0, 0.105f, middle);
  // Four posts carry the rib over the barrel. The first is 0.015 past the barrel's start and the
  // last 0.01 short of the muzzle, whatever the length.
  gun += Box({0.008f, 0.01f, 0.014f}, design.frame)
             .Move(0, 0.099f, kBarrelStart + 0.015f)
             .Repeat(4, {0, 0, (design.barrelLength - 0.025f) / 3});
  gun += FrontSight(muzzle, 0.107f, design.trim);
  return gun += Bands(design, muzzle, 0.0145f);
}

Shape Pepperbox(const GunDesign& design, float muzzle) {
  constexpr float kAxisHeight = 0.066f;
  // The barrel starts 0.019 off the axis, is stood upright so that Ring can copy it round, and is
  // laid down again by the opposite turn below. Its outer edge is then 0.019 + 0.011 = 0.03 from
  // the axis, inside both collars.
  Shape barrels = Barrel(kCylinderBack, muzzle, 0.019f, 0.011f, design.barrel, 6).Turn(-90, 0, 0).Ring(6);
  Shape gun = Breech(design);
  gun += barrels.Turn(90, 0, 0).Move(0, kAxisHeight, 0);
  gun += Tube(kCylinderBack - 0.008f, kCylinderBack + 0.022f, kAxisHeight, 0.033f, design.frame, 12);
  return gun += Tube(muzzle - 0.026f, muzzle - 0.014f, kAxisHeight, 0.032f, design.trim, 12);
}

Shape Derringer(const GunDesign& design, float muzzle) {
  Shape gun = Breech(design);
  gun += Barrel(kCylinderBack, muzzle, kBoreHeight, 0.014f, design.barrel).Repeat(2, {0, -0.025f, 0});
  // Fills the space below the lower barrel and gives the front end of the trigger guard, at z =
  // 0.076, something to join.
  gun += Box({kFrameWidth, 0.02f, 0.05f}, design.frame).Move(0, 0.04f, 0.068f);
  return gun += FrontSight(muzzle, kBoreHeight + 0.011f, design.trim);
}

// Takes the grip and trigger directly, without Breech, since a wooden stock stands in for the
// metal frame. The hammer is therefore added here, shifted to one side. The barrel length must
// exceed 0.053, or the thin tube underneath would end before its start at 0.15.
Shape Caplock(const GunDesign& design, float muzzle) {
  const float stockEnd = muzzle - 0.04f;
  Shape gun = Grip(design);
  gun += Profile({{-0.008f, 0.036f},
                  {0.02f, 0.076f},
                  {stockEnd, 0.08f},
                  {stockEnd, 0.058f},
                  {0.1f, 0.034f},
                  {0.022f, 0.026f}},
                 kGripWidth - 0.002f, design.stock);
  gun += Sphere(0.028f, design.trim).Scale({0.8f, 0.6f, 1}).Move(0, -0.052f, -0.008f);
  gun += TriggerAndGuard(design);
  gun += Barrel(0.03f, muzzle, kBoreHeight, 0.0145f, design.barrel);
  gun += Box({kGripWidth + 0.003f, 0.02f, 0.07f}, design.frame).Move(0, 0.058f, 0.058f);
  gun += Hammer(0.03f, 0.092f, design.frame).Move(0.014f, 0, 0);
  gun += Box({kGripWidth + 0.002f, 0.044f, 0.012f}, design.trim).Move(0, 0.077f, stockEnd);
  // Here the flag gives a muzzle that flares from 0.014 to 0.027 in place of the three rings.
  if (design.Has(GunDesign::kBands)) {
    gun += Rod({0, kBoreHeight, muzzle - 0.04f}, {0, kBoreHeight, muzzle - 0.001f}, 0.014f, 0.027f,
               design.trim, 8);
  }
  return gun += Tube(0.15f, muzzle - 0.015f, 0.054f, 0.004f, design.frame, 4);
}

Shape PistolShape(const GunDesign& design, float muzzle) {
  switch (design.pattern) {
    case GunDesign::kOpenTop:
      return OpenTop(design, muzzle);
    case GunDesign::kMagnum:
      return Magnum(design, muzzle);
    case GunDesign::kPepperbox:
      return Pepperbox(design, muzzle);
    case GunDesign::kDerringer:
      return Derringer(design, muzzle);
    case GunDesign::kCaplock:
      return Caplock(design, muzzle);
    default:
      return Revolver(design, muzzle);
  }
}

}  // namespace

GunModel BuildPistol(const GunDesign& design) {
  const float muzzle = kBarrelStart + design.barrelLength;
  return {.shape = PistolShape(design, muzzle),
          .muzzle = {0, kBoreHeight, muzzle},
          .foregrip = {0, -0.04f, 0.01f}};
}

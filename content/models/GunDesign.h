#pragma once

#include "content/models/Guns.h"

// The choices that set one gun apart from the next.
struct GunDesign {
  enum Pattern {
    kRevolver,
    kOpenTop,  // a revolver with no strap over its cylinder, and a loading lever
    kMagnum,   // a heavy revolver with a rib above the barrel and a lug below
    kPepperbox,
    kDerringer,
    kCaplock,  // a single shot in a long wooden stock
    kLeverAction,
    kDoubleBarrel,
    kMusket,
    kBoltAction,
  };
  enum Extra {
    kPlain = 0,
    kBands = 1,  // rings round the barrel
    kStar = 2,   // let into the grip or the stock
    kInlay = 4,  // on the frame
    kWrap = 8,   // cloth or rawhide round the grip or the stock
    kScope = 16,
    kLongScope = 32,
    kRoundButt = 64,
    kBigLoop = 128,  // of a lever
  };

  Pattern pattern = kRevolver;
  float barrelLength = 0.15f;
  Color barrel;
  Color frame;
  Color stock;
  Color trim;
  int extras = kPlain;

  bool Has(Extra extra) const { return (extras & extra) != 0; }
  bool IsRifle() const { return pattern >= kLeverAction; }
};

// The models they give have no mesh yet.
GunModel BuildPistol(const GunDesign& design);
GunModel BuildRifle(const GunDesign& design);

// Parts that pistols and rifles share.
namespace gun_parts {

// A round length along Z, at height `y`.
Shape Tube(float fromZ, float toZ, float y, float radius, Color color, int sides = 8);
// A tube with a dark bore showing at its far end.
Shape Barrel(float fromZ, float toZ, float y, float radius, Color color, int sides = 8);
// A bent strip through (z, y) points: a trigger, its guard, a lever.
Shape Strap(const std::vector<Vec2>& path, float thickness, Color color);
// A flat ornament, as made by shapes::Star or shapes::Disc, on both sides of a part `width` wide.
Shape OnBothSides(Shape ornament, float width, float z, float y);
Shape Hammer(float z, float y, Color color);

}  // namespace gun_parts

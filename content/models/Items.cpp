/*
 * Models small objects as shapes and turns them into meshes held in function statics, so later
 * calls return the same mesh. Sizes that the header publishes are used in the modelling itself,
 * which keeps the two in agreement.
 */
#include "content/models/Items.h"

#include <array>

#include "content/shapes/Shapes.h"

using namespace palette;
using namespace shapes;

namespace items {
namespace {

Shape RedBarrelShape() {
  constexpr Color kWarningRed = Color::Hex(0xE5301F);
  constexpr float kEnd = kBarrelRadius * 0.86f;
  constexpr float kBelly = kBarrelRadius * 1.05f;
  Shape barrel =
      Lathe({{0, 0}, {kEnd, 0}, {kBelly, 0.3f}, {kBelly, 0.8f}, {kEnd, kBarrelHeight}, {0, kBarrelHeight}},
            kWarningRed)
          .Mottle(0.05f)
          .Glow(0.35f);
  // Added after the barrel's glow was set, so the hoops do not take it on. The second lies 0.53
  // above the first.
  barrel += Lathe({{kBelly + 0.006f, 0.25f}, {kBelly + 0.012f, 0.32f}}, kBlackIron).Repeat(2, {0, 0.53f, 0});
  Shape label = Panel(0.32f, 0.3f, kParchment);
  label += Lettering("TNT", 0.1f, kBlackIron).Scale({1, 1.9f, 1}).Move(0, 0, -0.006f);
  // Moved out to the side first, so that quarter turns spread four labels around the barrel.
  barrel += label.Glow(0.5f).Move(0, 0.55f, -0.395f).Ring(4);
  return barrel += Beam({0, kBarrelHeight, 0}, {0.06f, kBarrelHeight + 0.14f, 0}, 0.03f, kCanvas);
}

Shape BottleShape(Color glass) {
  constexpr float kNeck = 0.04f;
  Shape bottle = Lathe(
      {{0, 0}, {kBottleRadius, 0}, {kBottleRadius, 0.3f}, {kNeck, 0.39f}, {kNeck, 0.51f}, {0, 0.51f}}, glass);
  bottle += Lathe({{kBottleRadius + 0.004f, 0.09f}, {kBottleRadius + 0.004f, 0.22f}}, kParchment);
  // The cork is centred on its middle: it spans 0.50 to 0.56, so its foot is inside the neck and
  // its top is at kBottleHeight.
  bottle += Cylinder(0.03f, 0.06f, kPalePlank, 6).Move(0, kBottleHeight - 0.03f, 0);
  return bottle.Glow(0.35f);
}

Shape DynamiteShape() {
  Shape bundle = Cylinder(0.027f, 0.28f, kRed, 6).PaintTop(kParchment).Move(0, 0, 0.028f).Ring(3);
  bundle += Cylinder(0.058f, 0.025f, kLeather, 6).Move(0, -0.07f, 0).Repeat(2, {0, 0.14f, 0});
  // The fuse starts at 0.13, just inside the sticks, whose tops are at 0.14.
  bundle += Beam({0, 0.13f, 0}, {0.005f, 0.19f, 0}, 0.008f, kCanvas);
  // The fuse and its spark both use the published tip, so anything placed there meets the spark.
  bundle += Beam({0.005f, 0.19f, 0}, kDynamiteFuseTip, 0.008f, kCanvas);
  return bundle += Sphere(0.014f, kLamplight, 4).Glow().Move(kDynamiteFuseTip);
}

Shape KeyShape() {
  Shape key = Hoop(0.16f, 0.07f, 0.06f, kGold).Turn(90, 0, 0).Move(0, 0.2f, 0);
  key += Cylinder(0.04f, 0.43f, kGold, 6).Move(0, -0.135f, 0);
  key += Cylinder(0.07f, 0.04f, kBrass, 6).Move(0, 0.02f, 0);
  key += Box({0.14f, 0.06f, 0.05f}, kGold).Move(0.09f, -0.3f, 0).Repeat(2, {0, 0.1f, 0});
  return key.Glow(0.5f);
}

}  // namespace

MeshPtr RedBarrel() {
  static const MeshPtr mesh = RedBarrelShape().ToMesh();
  return mesh;
}

MeshPtr Bottle(int look) {
  // The first call makes all the looks, whichever is asked for. The list needs one colour for each
  // of kBottleLooks.
  static const std::array<MeshPtr, kBottleLooks> meshes{
      BottleShape(Color::Hex(0x2FA553)).ToMesh(), BottleShape(Color::Hex(0x2F8FD6)).ToMesh(),
      BottleShape(Color::Hex(0xD8452F)).ToMesh(), BottleShape(Color::Hex(0x23B5A5)).ToMesh(),
      BottleShape(Color::Hex(0x8E4FC4)).ToMesh()};
  // Looks wrap round, so 7 gives mesh 2. A negative remainder is out of range, and at() throws.
  return meshes.at(look % kBottleLooks);
}

MeshPtr Dynamite() {
  static const MeshPtr mesh = DynamiteShape().ToMesh();
  return mesh;
}

MeshPtr Key() {
  static const MeshPtr mesh = KeyShape().ToMesh();
  return mesh;
}

}  // namespace items

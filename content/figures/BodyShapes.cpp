#include "content/figures/BodyShapes.h"

#include <array>
#include <map>

#include "content/shapes/Shapes.h"

namespace {

using Frame = Outfit::Frame;

// The same height as the second slice of all three profiles, so a plain shirt, which starts from
// that slice, meets the belt's upper edge.
constexpr float kBeltTop = 1.0f;
constexpr float kBeltBottom = 0.94f;

using TrunkProfile = std::array<Girth, 6>;

// Hips, belt, ribs, chest, shoulders, neck.
const TrunkProfile& ProfileOf(Frame frame) {
  // Indexed by the value of Frame, so the rows must stay in the order of its members. Heights must
  // rise within a row, because TrunkAt searches upwards. The numbers are height, half width, half
  // depth and how far the middle lies forward.
  static const std::array<TrunkProfile, 3> profiles{{
      {{{0.86f, 0.178f, 0.118f},
        {1.00f, 0.158f, 0.110f},
        {1.13f, 0.170f, 0.118f, 0.004f},
        {1.28f, 0.198f, 0.130f, 0.010f},
        {1.40f, 0.205f, 0.108f},
        {1.455f, 0.085f, 0.070f}}},
      {{{0.86f, 0.182f, 0.118f},
        {1.00f, 0.138f, 0.098f},
        {1.13f, 0.134f, 0.096f, 0.004f},
        {1.28f, 0.168f, 0.128f, 0.024f},
        {1.40f, 0.188f, 0.088f},
        {1.445f, 0.065f, 0.058f}}},
      {{{0.86f, 0.215f, 0.150f},
        {1.00f, 0.235f, 0.185f, 0.030f},
        {1.13f, 0.255f, 0.210f, 0.045f},
        {1.28f, 0.245f, 0.185f, 0.020f},
        {1.41f, 0.240f, 0.140f},
        {1.485f, 0.110f, 0.090f}}},
  }};
  return profiles[static_cast<int>(frame)];
}

// How thick the limbs are, beside a man's.
float BulkOf(Frame frame) { return frame == Frame::Woman ? 0.84f : frame == Frame::Heavy ? 1.38f : 1; }

// A circular slice; a radius of 0 draws the end of a loft together to a point.
Girth Round(float y, float radius, std::optional<Color> color = {}) {
  return {.y = y, .halfWidth = radius, .halfDepth = radius, .color = color};
}

Shape Shirt(const Outfit& outfit) {
  std::vector<Girth> girths;
  if (outfit.stripes) {
    constexpr int kStripes = 7;
    for (int i = 0; i <= kStripes; ++i) {
      // Eight slices about 0.057 apart run from the belt to the shoulders, and those with an even
      // index carry the stripe colour.
      girths.push_back(TrunkAt(outfit.frame, Lerp(kBeltTop, 1.40f, static_cast<float>(i) / kStripes)));
      if (i % 2 == 0) girths.back().color = outfit.stripes;
    }
    girths.push_back(ProfileOf(outfit.frame).back());
  } else {
    // The hips slice is left out, since SeatAndBelt covers that part.
    girths.assign(ProfileOf(outfit.frame).begin() + 1, ProfileOf(outfit.frame).end());
  }
  // A slice without width at the neck's own height closes the top with a flat lid.
  girths.push_back(Round(girths.back().y, 0));
  return Loft(girths, outfit.shirt).Bone(kTrunkBones);
}

Shape SeatAndBelt(const Outfit& outfit) {
  constexpr float kBeltSlack = 0.008f;
  const auto belt = [&](float y) {
    Girth girth = TrunkAt(outfit.frame, y, kBeltSlack);
    girth.color = palette::kLeather;
    return girth;
  };
  // The lowest slice has no width, which leaves a ridge from front to back between the legs. The
  // last one steps 0.01 inside the trunk just above the belt, so the belt's upper edge turns in
  // under the shirt.
  Shape seat = Loft({{0.77f, 0, 0.06f},
                     TrunkAt(outfit.frame, 0.85f),
                     belt(kBeltBottom),
                     belt(kBeltTop),
                     TrunkAt(outfit.frame, kBeltTop + 0.002f, -0.01f)},
                    outfit.trousers);
  // For the first profile the slice at 0.97 has a half depth of about 0.112, or 0.120 with the
  // slack, and the buckle is set at that depth.
  const Girth middle = belt((kBeltBottom + kBeltTop) / 2);
  seat += shapes::Box({0.085f, 0.066f, 0.03f}, palette::kGold)
              .Without(-kForward)
              .Move(0, middle.y, middle.forward + middle.halfDepth);
  return seat.Bone(IndexOf(Bone::Hips));
}

// Reaches down to 1.055 while the forearm reaches up to 1.145; the overlap keeps the elbow closed
// when it bends.
Shape UpperArm(const Outfit& outfit) {
  const bool bare = outfit.sleeves == Outfit::Sleeves::Bare;
  const Color sleeve = bare ? outfit.skin : outfit.SleeveColor();
  return Loft({Round(1.055f, 0), Round(1.09f, 0.056f),
               Round(1.2f, 0.065f, outfit.HasCoatSleeves() ? std::nullopt : outfit.stripes),
               Round(1.28f, 0.069f), Round(1.375f, 0.07f), Round(1.418f, 0.045f), Round(1.428f, 0)},
              sleeve);
}

Shape Forearm(const Outfit& outfit) {
  const Color cuff = outfit.CuffColor();
  if (outfit.sleeves == Outfit::Sleeves::Long) {
    return Loft({Round(0.86f, 0, cuff), Round(0.865f, 0.053f, cuff), Round(0.925f, 0.053f),
                 Round(1.10f, 0.058f), Round(1.145f, 0)},
                outfit.SleeveColor());
  }
  // Short sleeves end in a thicker roll at the elbow. Bare arms keep the same shape, but in the
  // colour of the skin.
  const Color elbow = outfit.sleeves == Outfit::Sleeves::Bare ? outfit.skin : outfit.shirt.Shaded(1.12f);
  return Loft({Round(0.84f, 0.035f), Round(1.035f, 0.052f, elbow), Round(1.04f, 0.064f, elbow),
               Round(1.11f, 0.064f, elbow), Round(1.145f, 0)},
              outfit.skin);
}

// A fist, with its palm towards -X.
Shape Hand(const Outfit& outfit) {
  const Color color = outfit.gloves.value_or(outfit.skin);
  Shape hand =
      Loft({{0.732f, 0, 0.03f}, {0.745f, 0.042f, 0.052f}, {0.815f, 0.044f, 0.056f}, {0.875f, 0.032f, 0.036f}},
           color);
  hand += shapes::Rod({-0.018f, 0.845f, 0.035f}, {-0.03f, 0.77f, 0.062f}, 0.026f, 0.02f, color, 4);
  return hand;
}

Shape Thigh(const Outfit& outfit) {
  const Color color = outfit.chaps.value_or(outfit.trousers);
  return Loft({Round(0.425f, 0),
               {0.47f, 0.068f, 0.072f},
               {0.78f, 0.088f, 0.102f, 0, 0, outfit.trousers},
               {0.91f, 0.066f, 0.082f}},
              color);
}

Shape Shin(const Outfit& outfit) {
  if (outfit.chaps) {
    return Loft({Round(0.13f, 0), {0.13f, 0.092f, 0.085f}, {0.49f, 0.069f, 0.073f}, Round(0.53f, 0)},
                *outfit.chaps);
  }
  const Color top = outfit.boots.Shaded(1.35f);
  // The fourth slice lies lower than the third and is narrower: the boot's rim folds inwards, and
  // the trouser leg rises from inside it.
  return Loft({{0.08f, 0.052f, 0.058f, 0, 0, outfit.boots},
               {0.30f, 0.068f, 0.073f, 0, 0, top},
               {0.355f, 0.076f, 0.082f, 0, 0, top},
               {0.35f, 0.06f, 0.064f},
               {0.49f, 0.068f, 0.072f},
               Round(0.53f, 0)},
              outfit.trousers);
}

Shape Boot(const Outfit& outfit) {
  const Color sole = outfit.boots.Shaded(0.55f);
  Shape boot = Loft({{0, 0, 0.1f, 0.05f, 0, sole},
                     {0, 0.062f, 0.135f, 0.06f, 0, sole},
                     {0.022f, 0.062f, 0.138f, 0.062f},
                     {0.068f, 0.056f, 0.118f, 0.048f},
                     {0.145f, 0.05f, 0.056f}},
                    outfit.boots);
  // The toe is drawn out to a point and turned up.
  boot = Warped(boot, [](Vec3 corner) {
    // Halfway along the toe, at z = 0.15, a corner keeps 77.5% of its x and rises by 0.007.
    const float toe = InverseLerp(0.1f, 0.2f, corner.z);
    return Vec3{corner.x * (1 - 0.45f * toe), corner.y + 0.014f * toe, corner.z};
  });
  boot += shapes::Disc(0.026f, palette::kSilver, 5).TwoSided().Yaw(90).Move(0, 0.065f, -0.095f);
  return boot;
}

// A part modelled about the Y axis, thickened and put on the right limb, with its mirror image on the left.
Shape BothSides(Shape part, float bulk, Bone right, Bone left) {
  // Scaling comes before the move, or the bulk would also push the limb away from the body. Y
  // stays unscaled, so the part still ends at its joints.
  part.Scale({bulk, 1, bulk}).Move(RestPosition(right).x, 0, 0).Bone(IndexOf(right));
  // The copy is taken after placing, so mirroring it lands it on the left limb; it then needs a
  // bone of its own.
  return part += Shape(part).Mirror().Bone(IndexOf(left));
}

// A skirt corner at (-0.2, 0.5, 0.05) goes to the left thigh, while one at z = -0.2 falls through
// to the hips. A trunk corner at 1.13 goes to the spine.
int NearestBone(int standIn, Vec3 corner) {
  // The sides of a coat go with the legs; its tail hangs from the hips.
  if (standIn == kSkirtBones && corner.y < 0.8f && corner.z > -0.14f)
    return IndexOf(corner.x < 0 ? Bone::LeftThigh : Bone::RightThigh);
  return IndexOf(corner.y < 1.06f ? Bone::Hips : corner.y < 1.2f ? Bone::Spine : Bone::Chest);
}

Shape GunBelt() {
  constexpr Color kHide = Color::Hex(0x8F5A2E);
  Shape belt = Loft({{0.855f, 0.194f, 0.134f}, {0.915f, 0.188f, 0.130f}, {0.92f, 0.15f, 0.10f}}, kHide);
  // Seven cartridges, 0.03 apart, run from x = -0.09 to 0.09.
  belt += Patch(0.016f, 0.05f, palette::kGold).Move(-0.09f, 0.885f, 0.135f).Repeat(7, {0.03f, 0, 0});
  belt +=
      Patch(0.016f, 0.05f, palette::kGold).Yaw(180).Move(-0.09f, 0.885f, -0.135f).Repeat(7, {0.03f, 0, 0});
  // Slants the belt: at x = 0.2 it hangs 0.028 lower, and on the left as much higher. The holster
  // is added afterwards, so it is not slanted and follows the thigh instead of the hips.
  belt =
      Warped(belt, [](Vec3 corner) { return corner - kUp * (corner.x * 0.14f); }).Bone(IndexOf(Bone::Hips));
  return belt += shapes::Taper({0.04f, 0.055f}, {0.062f, 0.115f}, 0.24f, kHide.Shaded(0.85f), {0, -0.015f})
                     .Move(0.212f, 0.715f, 0.03f)
                     .Bone(IndexOf(Bone::RightThigh));
}

}  // namespace

Girth TrunkAt(Frame frame, float y, float slack) {
  const TrunkProfile& profile = ProfileOf(frame);
  // Finds the first slice at or above the height, stopping at the last one, so there is a slice on
  // either side to blend. In the first profile 1.065 lies halfway between 1.00 and 1.13, giving a
  // half width of 0.164 and a half depth of 0.114.
  std::size_t upper = 1;
  while (upper + 1 < profile.size() && profile[upper].y < y) ++upper;
  const Girth& low = profile[upper - 1];
  const Girth& high = profile[upper];
  const float t = InverseLerp(low.y, high.y, y);
  return {y, Lerp(low.halfWidth, high.halfWidth, t) + slack, Lerp(low.halfDepth, high.halfDepth, t) + slack,
          Lerp(low.forward, high.forward, t)};
}

Shape TrunkShape(const Outfit& outfit) { return Shirt(outfit) += SeatAndBelt(outfit); }

Shape LimbShapes(const Outfit& outfit) {
  using enum Bone;
  const float arm = BulkOf(outfit.frame);
  // Legs, hands and feet take half of the frame's difference: 1.19 for a heavy man whose arms are
  // 1.38 times as thick.
  const float rest = (1 + arm) / 2;
  Shape limbs = BothSides(UpperArm(outfit), arm, RightUpperArm, LeftUpperArm);
  limbs += BothSides(Forearm(outfit), arm, RightForearm, LeftForearm);
  limbs += BothSides(Hand(outfit), rest, RightHand, LeftHand);
  limbs += BothSides(Thigh(outfit), rest, RightThigh, LeftThigh);
  limbs += BothSides(Shin(outfit), rest, RightShin, LeftShin);
  return limbs += BothSides(Boot(outfit), rest, RightFoot, LeftFoot);
}

MeshPtr BodyMesh(Look look) {
  static std::map<Look, MeshPtr> meshes;
  // Looking up a new look inserts a null entry, which is filled at the end. References into a
  // std::map survive later insertions.
  MeshPtr& mesh = meshes[look];
  if (mesh) return mesh;
  const Outfit outfit = OutfitOf(look);
  Shape body = HeadShape(outfit);
  body += TrunkShape(outfit);
  body += LimbShapes(outfit);
  body += ClothesShape(outfit);
  return mesh = StretchyMesh(body, NearestBone);
}

MeshPtr GunBeltMesh() {
  static const MeshPtr mesh = GunBelt().ToMesh();
  return mesh;
}

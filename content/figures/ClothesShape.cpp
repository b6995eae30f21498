#include <array>

#include "content/figures/BodyShapes.h"
#include "content/shapes/Shapes.h"

namespace {

using Frame = Outfit::Frame;
using Neckwear = Outfit::Neckwear;
using Wrap = Outfit::Wrap;

constexpr float kWrapSlack = 0.014f;
constexpr float kOnTopOfWrap = 0.024f;
// The heights at which the trunk changes its slope: whatever lies on it needs corners at each.
constexpr std::array kSeams{1.0f, 1.13f, 1.28f, 1.405f};

// Repeats the top height of the trunk profiles in BodyShapes.cpp; the two must change together, or
// collars and straps leave the neck.
float NeckHeight(Frame frame) {
  return frame == Frame::Heavy ? 1.485f : frame == Frame::Woman ? 1.445f : 1.455f;
}

// A slice of the wrap, with its front left open by `opening`; 0 closes it, as for the armour.
Girth WrapAt(const Outfit& outfit, float y, float opening, std::optional<Color> color = {}) {
  Girth girth = TrunkAt(outfit.frame, y, kWrapSlack);
  girth.opening = opening;
  girth.color = color;
  return girth;
}

// Lays a shape drawn in the XY plane onto the front of the trunk.
Shape OnChest(const Shape& flat, const Outfit& outfit, float slack) {
  // The shape must already stand at its final height, because each corner's y picks the slice it
  // lies on. Across the flat middle it moves out to the full depth; towards the sides it falls
  // back to kFlatShare of that. The corner's own z is kept on top.
  return Warped(flat, [&](Vec3 corner) {
    const Girth girth = TrunkAt(outfit.frame, corner.y, slack);
    const float beyondFlat = InverseLerp(girth.halfWidth * kFlatShare, girth.halfWidth, std::abs(corner.x));
    return corner + kForward * (girth.forward + girth.halfDepth * Lerp(1.0f, kFlatShare, beyondFlat));
  });
}

// A strap that comes up the front from the belt, crosses the shoulder and goes down the back.
Shape Strap(const Outfit& outfit, float beltX, float shoulderX, float width, Color color, float slack) {
  std::vector<Vec3> path;
  for (const float y : kSeams) {
    const Girth girth = TrunkAt(outfit.frame, y, slack);
    path.emplace_back(Lerp(beltX, shoulderX, InverseLerp(kSeams.front(), kSeams.back(), y)), y,
                      girth.forward + girth.halfDepth);
  }
  // The highest point, over the shoulder, which joins the front run to the back one.
  path.emplace_back(shoulderX, NeckHeight(outfit.frame) + slack / 2, 0.04f);
  // The size is read once, before anything is appended, so the loop walks back over the five front
  // points and doubles them to ten. The point is copied out first, because appending may move the
  // vector's storage.
  for (std::size_t i = path.size(); i-- > 0;) {
    const Vec3 front = path[i];
    // Reflects z about the middle of the slice, not about zero: with the middle at 0.01, a front
    // at 0.145 becomes a back at -0.125.
    path.emplace_back(front.x, front.y, 2 * TrunkAt(outfit.frame, front.y).forward - front.z);
  }
  Shape strap;
  const Vec3 half{width / 2, 0, 0};
  for (std::size_t i = 1; i < path.size(); ++i) {
    strap.AddQuad(path[i - 1] - half, path[i - 1] + half, path[i] + half, path[i] - half, color);
  }
  return strap;
}

Shape Bandolier(const Outfit& outfit, float slack) {
  constexpr int kRounds = 6;
  constexpr float kReach = 0.125f;
  Shape belt = Strap(outfit, -kReach, kReach, 0.08f, palette::kLeather, slack);
  for (int i = 0; i < kRounds; ++i) {
    // Runs from about 0.11 to 0.89, so the rounds keep clear of both ends. X and y use the same
    // share, as they do in Strap, which keeps the rounds on the strap's middle line.
    const float along = (static_cast<float>(i) + 0.7f) / (kRounds + 0.4f);
    const Vec3 at{Lerp(-kReach, kReach, along), Lerp(kSeams.front(), kSeams.back(), along), 0};
    // Turned and placed before the warp, so each corner finds its own depth; 0.004 more slack
    // lifts the metal off the leather.
    belt += Warped(Patch(0.066f, 0.024f, palette::kGold).Turn(0, 0, -30).Move(at), [&](Vec3 corner) {
      const Girth girth = TrunkAt(outfit.frame, corner.y, slack + 0.004f);
      return corner + kForward * (girth.forward + girth.halfDepth);
    });
  }
  return belt;
}

// The body of a vest or a coat: `gap` apart at the waist, and open in a V above.
Shape OpenFront(const Outfit& outfit, float hem, float gap) {
  Girth collar = WrapAt(outfit, NeckHeight(outfit.frame), 0.05f);
  collar.y += 0.008f;
  // The opening is narrowest at the second seam. Lapels repeats these openings as x positions, so
  // a change here needs one there.
  const Shape wrap = Loft({WrapAt(outfit, hem, gap + 0.02f), WrapAt(outfit, kSeams[1], gap),
                           WrapAt(outfit, kSeams[2], gap + 0.03f), WrapAt(outfit, kSeams[3], 0.075f), collar},
                          outfit.wrapColor);
  // A yoke across the shoulder blades, for the player mostly sees his own back.
  Shape yoke =
      Patch({{-0.115f, kSeams[3]}, {0.115f, kSeams[3]}, {0.112f, 1.335f}, {0, 1.285f}, {-0.112f, 1.335f}},
            outfit.trim);
  // The patch is turned to face backwards first, for the warp then moves it to the back surface,
  // where a later turn would bring it round to the front.
  return Warped(yoke.Yaw(180), [&](Vec3 corner) {
           const Girth girth = TrunkAt(outfit.frame, corner.y, kWrapSlack + 0.004f);
           return corner + kForward * (girth.forward - girth.halfDepth);
         }) += wrap;
}

Shape Lapels(const Outfit& outfit, float gap) {
  // The inner corners follow the wrap's edge: `gap`, `gap` + 0.03 and 0.075 at the three seams.
  Shape lapel = Patch({{gap, kSeams[1]}, {gap + 0.03f, kSeams[2]}, {gap + 0.062f, kSeams[2]}}, outfit.trim);
  lapel += Patch(
      {{gap + 0.03f, kSeams[2]}, {0.075f, kSeams[3]}, {0.122f, kSeams[3] - 0.02f}, {gap + 0.062f, kSeams[2]}},
      outfit.trim);
  return OnChest(lapel.Pair(), outfit, kWrapSlack + 0.007f);
}

Shape Coat(const Outfit& outfit, float hem) {
  constexpr float kGap = 0.035f;
  Shape coat = OpenFront(outfit, kSeams[0], kGap);
  coat += Lapels(outfit, kGap);
  const float neck = NeckHeight(outfit.frame);
  coat += Loft({{neck - 0.01f, 0.1f, 0.088f, 0, 0.06f}, {neck + 0.06f, 0.135f, 0.12f, -0.012f, 0.11f}},
               outfit.trim)
              .TwoSided();
  coat.Bone(kTrunkBones);

  // The skirt hangs from the seat's measure, with enough slack to clear the trousers.
  const Girth seat = TrunkAt(outfit.frame, 0.86f, 0.028f);
  // A longer coat spreads wider: a hem at 0.42 flares by about 0.062, one at 0.76 by 0.014.
  const float flare = (0.86f - hem) * 0.14f;
  const auto tail = [&](float y, float share, std::optional<Color> color) {
    // Shifting the slice back by half the flare makes the skirt stand out by half the flare in
    // front and one and a half times behind.
    return Girth{
        y, seat.halfWidth + flare * share, seat.halfDepth + flare * share, -flare * share / 2, 0.15f, color};
  };
  // The top slice equals the lowest slice of OpenFront, opening included, so the skirt joins the
  // coat's body without a step. Its corners go to the hips or a thigh, so it can part with the
  // legs.
  Shape skirt = Loft({tail(hem, 1, outfit.trim),
                      tail(hem + 0.035f, 0.93f, {}),
                      {0.93f, seat.halfWidth - 0.004f, seat.halfDepth - 0.004f, seat.forward, 0.09f},
                      WrapAt(outfit, kSeams[0], kGap + 0.02f)},
                     outfit.wrapColor);
  return coat += skirt.TwoSided().Bone(kSkirtBones);
}

Shape Poncho(const Outfit& outfit) {
  const Color stripe = palette::kRed;
  // Drawn to fixed measures instead of the trunk's, wide enough to reach out over the upper arms.
  const Shape poncho = Loft({{1.17f, 0.335f, 0.175f, 0, 0, outfit.trim},
                             {1.2f, 0.332f, 0.173f},
                             {1.25f, 0.328f, 0.17f, 0, 0, stripe},
                             {1.28f, 0.325f, 0.167f, 0, 0, outfit.trim},
                             {1.31f, 0.32f, 0.163f},
                             {1.425f, 0.29f, 0.125f},
                             {1.48f, 0.08f, 0.07f}},
                            outfit.wrapColor);
  // It hangs low before and behind, and rides up over the arms.
  return Warped(poncho,
                [](Vec3 corner) {
                  // Grows from 0 at the shoulders to 1 at the lower edge. There the front and back
                  // sink from 1.17 to 1.02 and draw in to half their width, while the sides rise
                  // to 1.24.
                  const float hang = InverseLerp(1.425f, 1.17f, corner.y);
                  const bool side = std::abs(corner.x) > 0.22f;
                  return Vec3{corner.x * (side ? 1 : 1 - 0.5f * hang),
                              corner.y + hang * (side ? 0.07f : -0.15f), corner.z};
                })
      .TwoSided();
}

Shape Armour(const Outfit& outfit) {
  Shape plate =
      Loft({WrapAt(outfit, 1.02f, 0, outfit.trim), WrapAt(outfit, 1.055f, 0), WrapAt(outfit, kSeams[1], 0),
            WrapAt(outfit, kSeams[2], 0), WrapAt(outfit, 1.38f, 0, outfit.trim), WrapAt(outfit, 1.415f, 0)},
           outfit.wrapColor);
  plate +=
      OnChest(shapes::Lettering("S", 0.15f, outfit.trim).Yaw(180).Move(0, 1.21f, 0), outfit, kOnTopOfWrap);
  // A thin bar with more slack than the letter, so it crosses in front and makes a dollar sign.
  plate += OnChest(Patch(0.014f, 0.21f, outfit.trim).Move(0, 1.21f, 0), outfit, kOnTopOfWrap + 0.004f);
  plate.Bone(kTrunkBones);
  // Shoulder guards are bound to the upper arms, not to the trunk, so that they lift with the
  // arms.
  Shape guard = Loft({{1.29f, 0.125f, 0.125f, 0, 0, outfit.trim},
                      {1.32f, 0.125f, 0.125f},
                      {1.42f, 0.11f, 0.11f},
                      {1.475f, 0, 0}},
                     outfit.wrapColor)
                    .Move(0.245f, 0, 0);
  plate += guard.Bone(IndexOf(Bone::RightUpperArm));
  return plate += guard.Mirror().Bone(IndexOf(Bone::LeftUpperArm));
}

// Coats and armour bind their own parts, because these go to different bones; the other wraps are
// bound here as a whole. No wrap gives an empty shape.
Shape WrapShape(const Outfit& outfit) {
  switch (outfit.wrap) {
    case Wrap::Braces:
      return Strap(outfit, 0.075f, 0.105f, 0.036f, outfit.wrapColor, 0.005f).Pair().Bone(kTrunkBones);
    case Wrap::Vest:
      return OpenFront(outfit, 1.005f, 0.028f).Bone(kTrunkBones);
    case Wrap::Jacket:
      return Coat(outfit, 0.76f);
    case Wrap::Duster:
      return Coat(outfit, 0.42f);
    case Wrap::Poncho:
      return Poncho(outfit).Bone(IndexOf(Bone::Chest));
    case Wrap::Armour:
      return Armour(outfit);
    default:
      return {};
  }
}

Shape Kerchief(const Outfit& outfit) {
  const Color color = outfit.neckwearColor;
  const float neck = NeckHeight(outfit.frame);
  const Girth base = TrunkAt(outfit.frame, neck, 0.034f);
  Shape kerchief = Loft({{neck - 0.025f, base.halfWidth, base.halfDepth, 0.008f},
                         {neck + 0.02f, base.halfWidth - 0.012f, base.halfDepth - 0.008f, 0.004f},
                         {neck + 0.04f, 0.04f, 0.04f}},
                        color);
  // A poncho stands further off the chest than the other wraps, so the cloth needs more slack to
  // lie over it.
  const float slack = outfit.wrap == Wrap::Poncho ? 0.05f : kOnTopOfWrap + 0.004f;
  const auto chestZ = [&](float y) {
    const Girth girth = TrunkAt(outfit.frame, y, slack);
    return girth.forward + girth.halfDepth;
  };
  const Vec3 throat{0, neck + 0.015f, base.halfDepth};
  const Vec3 fold{0, 1.4f, chestZ(1.4f) + 0.016f};
  const Vec3 side{0.088f, 1.418f, chestZ(1.41f) - 0.006f};
  Shape bib;
  // Half of the cloth, with one edge on the middle line, where its mirror image meets it.
  bib.AddQuad(throat, fold, side, {0.06f, neck + 0.015f, base.halfDepth - 0.01f}, color);
  bib.AddTriangle(fold, {0, 1.3f, chestZ(1.3f)}, side, color);
  kerchief += bib.Pair();
  return kerchief += shapes::Rod({0, neck + 0.01f, -base.halfDepth + 0.01f},
                                 {0.05f, neck - 0.06f, -base.halfDepth - 0.065f}, 0.028f, 0, color, 4)
                         .Pair();
}

Shape Tie(const Outfit& outfit) {
  const float neck = NeckHeight(outfit.frame);
  Shape ribbon = Patch({{0, 1.39f}, {0.055f, 1.412f}, {0.055f, 1.365f}}, outfit.neckwearColor);
  ribbon += Patch({{0, 1.395f}, {0.042f, 1.3f}, {0.016f, 1.29f}}, outfit.neckwearColor);
  // The shirt collar is added after OnChest, for it is already modelled round the neck and must
  // not be pushed forward.
  return OnChest(ribbon.Pair(), outfit, kOnTopOfWrap + 0.002f) +=
         Loft({{neck - 0.02f, 0.088f, 0.084f, 0.006f, 0.025f}, {neck + 0.035f, 0.07f, 0.068f, 0, 0.008f}},
              outfit.shirt);
}

}  // namespace

Shape ClothesShape(const Outfit& outfit) {
  Shape onChest;
  if (outfit.neckwear == Neckwear::Kerchief) onChest += Kerchief(outfit);
  if (outfit.neckwear == Neckwear::Tie) onChest += Tie(outfit);
  if (outfit.badge) {
    onChest += OnChest(shapes::Star(0.05f, *outfit.badge).Yaw(180).Move(-0.112f, 1.285f, 0), outfit,
                       kOnTopOfWrap + 0.008f);
  }
  Shape belts;
  // Without a wrap the belts lie close to the shirt.
  const float slack = outfit.wrap == Wrap::None ? 0.008f : kOnTopOfWrap;
  if (outfit.bandoliers >= 1) belts += Bandolier(outfit, slack).Mirror();
  // The second belt runs the other way across the chest and lies 0.008 further out, so the two do
  // not cut into each other where they cross.
  if (outfit.bandoliers >= 2) belts += Bandolier(outfit, slack + 0.008f);

  Shape clothes = WrapShape(outfit);
  clothes += belts.Bone(kTrunkBones);
  return clothes += onChest.Bone(IndexOf(Bone::Chest));
}

// A head is modelled about its joint, at the top of the neck.
#include "content/figures/BodyShapes.h"
#include "content/shapes/Shapes.h"

namespace {

using Face = Outfit::Face;
using Hair = Outfit::Hair;
using Whiskers = Outfit::Whiskers;

constexpr float kFaceZ = 0.128f;  // the flat of the face, from the mouth to the hat
constexpr float kLayer = 0.002f;  // between painted features
constexpr float kEyeX = 0.047f;
constexpr float kEyeY = 0.178f;
constexpr float kMouthY = 0.083f;
constexpr float kFaceGlow = 0.35f;
constexpr Color kInk = Color::Hex(0x241A1C);

bool IsWoman(const Outfit& outfit) { return outfit.frame == Outfit::Frame::Woman; }

// Layer 1 lies at z = 0.130 and layer 2 at 0.132. Patches that overlap need different layers, or
// they share a plane and flicker; the higher number covers the lower.
Shape OnFace(Shape patch, float x, float y, int layer = 1) {
  return patch.Move(x, y, kFaceZ + kLayer * static_cast<float>(layer));
}

// Widens the flat front of a loft, to make room for a face.
Shape BroadFaced(Shape shape) {
  // Corners at or behind z = 0.1 keep their width. Whatever must hug the face, such as hair, strap
  // or mask, goes through the same widening, or the skull would poke through it.
  return Warped(std::move(shape), [](Vec3 corner) {
    if (corner.z > 0.1f) corner.x *= 1.22f;
    return corner;
  });
}

// A skull face takes the slim build whatever the frame. Stubble is only a tint, 36 % of the way
// from skin to hair, on the three lowest rings; rings without a colour take the skin passed last.
Shape Skull(const Outfit& outfit) {
  const bool slim = IsWoman(outfit) || outfit.face == Face::Skull;
  const float jaw = slim ? 0.09f : outfit.frame == Outfit::Frame::Heavy ? 0.13f : 0.112f;
  const Color chin =
      outfit.whiskers == Whiskers::Stubble ? Lerp(outfit.skin, outfit.hairColor, 0.36f) : outfit.skin;
  Shape skull = BroadFaced(Loft({{0.008f, 0, 0, 0.05f, 0, chin},
                                 {slim ? 0.022f : 0.012f, jaw * 0.6f, 0.06f, 0.06f, 0, chin},
                                 {0.062f, jaw, 0.106f, 0.022f, 0, chin},
                                 {0.118f, 0.12f, 0.12f, 0.008f},
                                 {0.265f, 0.12f, 0.12f, 0.008f},
                                 {0.315f, 0.085f, 0.085f},
                                 {0.328f, 0, 0}},
                                outfit.skin));
  const float neck = slim ? 0.042f : jaw / 2;
  return skull += Loft({{-0.05f, neck, neck}, {0.07f, neck, neck}}, outfit.skin.Shaded(0.85f));
}

Shape NoseAndEars(const Outfit& outfit) {
  const float size = IsWoman(outfit) ? 0.68f : 1;
  const Color color = outfit.skin * Color{1, 0.93f, 0.9f};
  // Scaled about its own origin and then moved, so the offsets have to follow the size: at 0.68
  // the nose goes to y = 0.136 and z = 0.140 instead of 0.146 for both, and stays against the
  // face.
  Shape parts = shapes::Taper({0.046f, 0.04f}, {0.02f, 0.01f}, 0.066f, color, {0, -0.015f})
                    .Scale(size)
                    .Move(0, 0.146f - (1 - size) * 0.03f, kFaceZ + 0.018f * size);
  return parts += shapes::Box({0.022f, 0.055f, 0.036f}, color)
                      .Without(-kRight)
                      .Yaw(-18)
                      .Move(0.127f, 0.16f, 0.012f)
                      .Pair();
}

Shape RightEye(const Outfit& outfit) {
  const bool woman = IsWoman(outfit);
  // The upper lid sinks towards the nose as the mood darkens.
  const float inner = outfit.face == Face::Mean ? 0.003f : outfit.face == Face::Stern ? 0.012f : 0.019f;
  const float outer = 0.018f;
  // Height of the lid's edge at x, used to cut the pupil off where the lid does. A mean eye's lid
  // runs from 0.003 to 0.018, so at x = 0.008, 0.64 of the way, the pupil stops at 0.0126.
  const auto lid = [&](float x) { return Lerp(inner, outer, InverseLerp(-0.024f, 0.026f, x)); };
  Shape eye =
      OnFace(Patch({{-0.024f, -0.015f}, {0.021f, -0.015f}, {0.026f, outer}, {-0.024f, inner}}, kWhite), kEyeX,
             kEyeY);
  eye += OnFace(
      Patch({{-0.016f, -0.015f}, {0.008f, -0.015f}, {0.008f, lid(0.008f)}, {-0.016f, lid(-0.016f)}}, kInk),
      kEyeX, kEyeY, 2);
  const float lash = woman ? 0.011f : 0.004f;
  eye += OnFace(Patch({{-0.025f, inner},
                       {0.026f, outer - 0.001f},
                       {0.026f + lash, outer + lash},
                       {-0.025f, inner + 0.004f}},
                      kInk),
                kEyeX, kEyeY, 2);
  return eye;
}

Shape Brows(const Outfit& outfit) {
  const float tilt = outfit.face == Face::Mean ? 22 : outfit.face == Face::Stern ? 10 : -4;
  return shapes::Box({0.062f, IsWoman(outfit) ? 0.01f : 0.02f, 0.016f}, outfit.hairColor.Shaded(0.85f))
      .Without(-kForward)
      .Turn(0, 0, tilt)
      .Move(kEyeX + 0.002f, kEyeY + (outfit.face == Face::Mean ? 0.028f : 0.042f), kFaceZ + 0.004f)
      .Pair();
}

Shape Eyes(const Outfit& outfit) {
  Shape eyes = RightEye(outfit);
  // With a patch the eye is not mirrored: the patch takes the left eye's place, on layer 3 so that
  // it also covers the strap, whose front is at 0.131.
  if (!outfit.eyePatch) return eyes.Pair();
  eyes += OnFace(
      Patch({{-0.032f, 0.024f}, {0.032f, 0.02f}, {0.026f, -0.02f}, {0, -0.032f}, {-0.026f, -0.02f}}, kInk),
      -kEyeX, kEyeY, 3);
  const Shape strap =
      BroadFaced(Loft({{0.205f, 0.123f, 0.123f, 0.008f}, {0.217f, 0.123f, 0.123f, 0.008f}}, kInk));
  // Slants the band in proportion to x. At the patch, x = -0.047, its middle drops from 0.211 to
  // about 0.196 and meets the patch's upper edge; on the right it climbs clear of the eye.
  return eyes += Warped(strap, [](Vec3 corner) { return corner + kUp * (corner.x * 0.32f); });
}

Shape Mouth(const Outfit& outfit) {
  const float curve = outfit.face == Face::Friendly ? 0.009f : outfit.face == Face::Mean ? -0.007f : 0.002f;
  if (IsWoman(outfit)) {
    const Shape half = Patch({{0, -0.012f}, {0.016f, -0.009f}, {0.03f, curve}, {0.009f, 0.009f}, {0, 0.005f}},
                             Color::Hex(0xC23B3B));
    return OnFace(Shape(half).Pair(), 0, kMouthY + 0.004f);
  }
  Shape mouth = OnFace(
      Patch({{0, -0.013f}, {0.026f, -0.01f}, {0.042f, curve + 0.002f}, {0, 0.005f}}, Color::Hex(0x5A2420))
          .Pair(),
      0, kMouthY);
  if (outfit.face == Face::Stern) return mouth;
  return mouth +=
         OnFace(Patch({{0, -0.007f}, {0.025f, -0.005f}, {0.035f, curve}, {0, 0.003f}}, kWhite).Pair(), 0,
                kMouthY, 2);
}

Shape SkullFace() {
  Shape face = OnFace(
      Patch({{-0.034f, 0.008f}, {0.032f, 0.034f}, {0.034f, -0.014f}, {0.006f, -0.034f}, {-0.026f, -0.022f}},
            kInk),
      kEyeX, kEyeY);
  face += OnFace(Patch(0.02f, 0.02f, Color::Hex(0x4DFFC0)).Turn(0, 0, 45), kEyeX, kEyeY - 0.004f, 2);
  // Mirrors what has been added so far, the sockets and their lights. The nose, mouth line and
  // teeth straddle the middle and come afterwards, or they would be doubled.
  face.Pair();
  face += OnFace(Patch({{-0.017f, -0.016f}, {0.017f, -0.016f}, {0, 0.02f}}, kInk), 0, 0.132f);
  face += OnFace(Patch(0.11f, 0.006f, kInk), 0, kMouthY);
  // Five strips 0.021 apart run from -0.042 to 0.042, so the row is centred.
  return face += OnFace(Patch(0.005f, 0.038f, kInk).Repeat(5, {0.021f, 0, 0}), -0.042f, kMouthY);
}

Shape Moustache(const std::vector<Vec2>& rightHalf, Color color) {
  return shapes::Extrusion(rightHalf, 0.026f, color)
      .Without(-kForward)
      .Pair()
      .Move(0, 0.108f, kFaceZ + 0.012f);
}

Shape WhiskerShape(const Outfit& outfit) {
  const Color color = outfit.hairColor;
  const std::vector<Vec2> curled{
      {0, 0.012f}, {0.06f, 0.004f}, {0.108f, 0.026f}, {0.078f, -0.02f}, {0, -0.012f}};
  const std::vector<Vec2> drooping{
      {0, 0.012f}, {0.064f, 0.006f}, {0.078f, -0.085f}, {0.042f, -0.02f}, {0, -0.014f}};
  const std::vector<Vec2> neat{{0, 0.008f}, {0.04f, 0.004f}, {0.058f, -0.014f}, {0, -0.008f}};
  // Stubble ends in the default, since Skull has already tinted the chin.
  switch (outfit.whiskers) {
    case Whiskers::Moustache:
      return Moustache(curled, color);
    case Whiskers::Horseshoe:
      return Moustache(drooping, color);
    case Whiskers::Goatee:
      return Moustache(neat, color) +=
             shapes::Taper({0.012f, 0.012f}, {0.056f, 0.04f}, 0.08f, color, {0, -0.012f})
                 .Move(0, 0.022f, kFaceZ + 0.006f);
    case Whiskers::Beard:
      return Moustache(drooping, color) +=
             Warped(Loft({{-0.085f, 0, 0, 0.15f},
                          {-0.03f, 0.085f, 0.06f, 0.105f},
                          {0.066f, 0.14f, 0.1f, 0.048f},
                          {0.068f, 0, 0, 0.04f}},
                         color),
                    [](Vec3 corner) {
                      // Lifts just the outer corners of the ring at 0.066, to 0.126, which draws
                      // the beard up the cheeks. The lower rings fail the first test and the
                      // closing point at 0.068 the second.
                      return corner + kUp * (corner.y > 0 && std::abs(corner.x) > 0.1f ? 0.06f : 0);
                    });
    default:
      return {};
  }
}

// Three rods end to end, starting at 0.044, 0.040 and 0.036 and all tapering to 0.025, so each
// bulges out where the last one narrowed. The two ends must differ, as the tie is aimed along
// their normalized difference.
Shape Braid(Vec3 from, Vec3 to, const Outfit& outfit) {
  constexpr int kKnots = 3;
  Shape braid;
  for (int i = 0; i < kKnots; ++i) {
    const auto at = [&](float knot) { return Lerp(from, to, knot / kKnots); };
    const auto knot = static_cast<float>(i);
    braid += shapes::Rod(at(knot), at(knot + 1), 0.044f - 0.004f * knot, 0.025f,
                         outfit.hairColor.Shaded(i % 2 ? 0.88f : 1), 4);
  }
  return braid += shapes::Rod(to, to + Normalized(to - from) * 0.06f, 0.034f, 0, outfit.neckwearColor, 4);
}

Shape HairShape(const Outfit& outfit) {
  if (outfit.hair == Hair::Bald) return {};
  const Color color = outfit.hairColor;
  const bool flowing = outfit.hair == Hair::Long;
  Shape hair = BroadFaced(Loft({{0.252f, 0.13f, 0.13f, 0.006f},
                                {0.28f, 0.126f, 0.128f, 0.006f},
                                {0.33f, 0.088f, 0.09f},
                                {0.342f, 0, 0}},
                               color));
  const Shape back = flowing ? Loft({{-0.03f, 0, 0, -0.06f},
                                     {-0.045f, 0.15f, 0.1f, -0.055f},
                                     {0.12f, 0.146f, 0.125f, -0.02f},
                                     {0.255f, 0.131f, 0.13f}},
                                    color)
                             : Loft({{0.06f, 0.085f, 0.06f, -0.04f},
                                     {0.12f, 0.13f, 0.085f, -0.046f},
                                     {0.255f, 0.131f, 0.115f, -0.012f}},
                                    color);
  // Cuts away the front of the loft so that the face stays open. The cut exposes the inside of the
  // hair, hence both sides are drawn.
  hair += Trimmed(back, [](Vec3 centre) { return centre.z > 0.045f; }).TwoSided();
  // Other frames stop here with sideburns, so braids and plaits show on a woman only; long hair
  // works for both, as the back is already chosen.
  if (!IsWoman(outfit))
    return hair +=
           shapes::Box({0.012f, 0.125f, 0.034f}, color).Without(-kRight).Move(0.124f, 0.195f, 0.058f).Pair();

  hair += shapes::Extrusion({{-0.025f, 0.262f}, {0.112f, 0.262f}, {0.124f, 0.13f}, {0.086f, 0.218f}}, 0.05f,
                            color)
              .Move(0, 0, kFaceZ - 0.016f)
              .Pair();
  if (outfit.hair == Hair::Braids)
    hair += Braid({0.125f, 0.15f, -0.01f}, {0.145f, -0.07f, 0.115f}, outfit).Pair();
  if (outfit.hair == Hair::Plait) hair += Braid({0, 0.15f, -0.125f}, {0, -0.2f, -0.185f}, outfit);
  return hair;
}

// A neckerchief pulled up over the nose.
Shape Mask(Color color) {
  Shape mask = BroadFaced(Loft(
      {{0.04f, 0.118f, 0.112f, 0.026f}, {0.1f, 0.136f, 0.136f, 0.008f}, {0.146f, 0.134f, 0.134f, 0.006f}},
      color));
  const Vec3 bridge{0, 0.156f, 0.15f};
  const Vec3 nose{0, 0.112f, 0.178f};
  const Vec3 cheek{0.096f, 0.146f, 0.14f};
  const Vec3 jaw{0.088f, 0.04f, 0.138f};
  // The right half of a peaked front. Its ridge, from the bridge over the nose to the tip at y =
  // -0.075, lies at x = 0, so the mirrored half closes on it.
  Shape front;
  front.AddTriangle(bridge, nose, cheek, color).AddTriangle(nose, jaw, cheek, color);
  front.AddTriangle(nose, {0, -0.075f, 0.155f}, jaw, color);
  mask += front.Pair().TwoSided();
  return mask += shapes::Rod({0, 0.12f, -0.125f}, {0.05f, 0.03f, -0.175f}, 0.03f, 0, color, 4).Pair();
}

Shape Features(const Outfit& outfit) {
  // A skull face returns first, so an eye patch or a mask has no effect on it. The mask in turn
  // stands in for nose, ears, mouth and whiskers, which are left out rather than hidden.
  if (outfit.face == Face::Skull) return SkullFace();
  Shape features = Eyes(outfit) += Brows(outfit);
  if (outfit.neckwear == Outfit::Neckwear::Mask) return features += Mask(outfit.neckwearColor);
  features += NoseAndEars(outfit);
  features += Mouth(outfit);
  return features += WhiskerShape(outfit);
}

}  // namespace

Shape HeadShape(const Outfit& outfit) {
  // A face makes a little light of its own, so that it reads under a brim and against the sun.
  Shape head = Skull(outfit).Glow(kFaceGlow);
  // Added in steps because the glow differs: a skull's features shine at full strength, and the
  // hair, joined last, gets none here.
  head += Features(outfit).Glow(outfit.face == Face::Skull ? 1 : kFaceGlow);
  head += HairShape(outfit);
  // Scaled while the joint is still at the origin; after the move, scaling would shift the joint
  // itself.
  return head.Scale(kHeadScale).Move(RestPosition(Bone::Head)).Bone(IndexOf(Bone::Head));
}

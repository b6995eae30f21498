/*
 * Builds a saddled horse under a given root: bones, one skinned mesh, a blob shadow and a socket
 * for the rider. The parts are shaped from lofts and simple solids, set at their joints' places at
 * rest and tied to those joints, so mesh and bones must both come from kJoints. HorseMesh joins
 * the parts once per coat, and horses of the same coat share the result. BuildHorse makes the
 * bones first, since skin, shadow and socket all need them.
 */
#include "content/figures/Horse.h"

#include <map>

#include "content/figures/HorseSkeleton.h"
#include "content/figures/Loft.h"
#include "content/figures/Rig.h"
#include "content/shapes/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace horse;

constexpr Color kTack = Color::Hex(0x3A2418);
constexpr Color kSaddleLeather = Color::Hex(0x9A5F2E);
constexpr Color kMarking = Color::Hex(0xF5F0E4);
constexpr Color kHoof = Color::Hex(0x302A2A);
// Not the index of a joint: it marks the reins, whose corners get their bones one by one from
// ReinBone.
constexpr int kReinBones = -1;
constexpr float kNeckLean = 40;  // degrees from upright
constexpr float kHeadLean = 128;

struct Colors {
  Color coat;
  Color mane;
  Color socks;
  Color blanket;
  bool patched = false;
};

// In the order of HorseCoat.
constexpr std::array<Colors, 4> kCoats{{
    {Color::Hex(0x8A4422), Color::Hex(0x261C1C), Color::Hex(0x33241F), Color::Hex(0x1F9A94)},
    {Color::Hex(0x35313B), Color::Hex(0x1A181F), kMarking, Color::Hex(0xD0302A)},
    {Color::Hex(0xD9DADF), Color::Hex(0x6A6B78), Color::Hex(0x8D8E9A), Color::Hex(0x2B55B8)},
    {Color::Hex(0x6E3A20), Color::Hex(0xF0E6D0), kMarking, Color::Hex(0xD0302A), true},
}};

// Modelled along +Y from its joint, with the underside towards +Z, and then leant forward.
Shape OnJoint(Shape part, float lean, int joint) {
  // Turned about its own origin before the move, so the part pivots at the joint. A lean of 90
  // lays it along +Z; the tail's 196 sends its 0.9 m down by 0.87 and back by 0.25.
  return part.Turn(lean, 0, 0).Move(kJoints[joint].position).Bone(joint);
}

Shape Trunk(const Colors& colors) {
  Shape trunk = Loft({{-0.85f, 0, 0, -0.08f},
                      {-0.8f, 0.19f, 0.2f, -0.08f},
                      {-0.55f, 0.29f, 0.31f, -0.045f},
                      {-0.18f, 0.265f, 0.27f, -0.02f},
                      {0.22f, 0.28f, 0.31f, 0.02f},
                      {0.56f, 0.26f, 0.34f, -0.01f},
                      {0.79f, 0.17f, 0.21f, 0.02f},
                      {0.84f, 0, 0, 0.02f}},
                     colors.coat);
  if (colors.patched) {
    // Painted before the trunk is laid down, so y still runs from rump to chest and negative z is
    // the back. The front patch starts at z = -0.1 and leaves the spine in the coat's colour.
    trunk = Painted(trunk, kMarking, [](Vec3 at) {
      return (at.y > -0.55f && at.y < -0.18f && at.z < 0.1f) ||
             (at.y > 0.22f && at.y < 0.79f && at.z > -0.1f);
    });
  }
  return OnJoint(trunk, 90, kBody);
}

Shape Neck(const Colors& colors) {
  Shape neck =
      Loft({{-0.05f, 0.2f, 0.25f}, {0.3f, 0.14f, 0.2f, -0.03f}, {0.66f, 0.095f, 0.135f, 0}, {0.8f, 0, 0.05f}},
           colors.coat);
  neck += shapes::Profile({{-0.2f, 0},
                           {-0.35f, 0.06f},
                           {-0.29f, 0.17f},
                           {-0.37f, 0.24f},
                           {-0.29f, 0.36f},
                           {-0.34f, 0.45f},
                           {-0.23f, 0.55f},
                           {-0.26f, 0.66f},
                           {-0.1f, 0.82f},
                           {-0.05f, 0.6f}},
                          0.075f, colors.mane);
  return OnJoint(neck, kNeckLean, kNeck);
}

Shape Head(const Colors& colors) {
  const Color muzzle = Lerp(colors.coat, kHoof, 0.55f);
  Shape head = Loft({{-0.11f, 0, 0},
                     {-0.07f, 0.095f, 0.1f},
                     {0.12f, 0.118f, 0.15f, 0.03f},
                     {0.33f, 0.082f, 0.096f, 0.005f, 0, kTack},
                     {0.365f, 0.08f, 0.093f, 0.005f},
                     {0.41f, 0.078f, 0.09f, 0.005f, 0, muzzle},
                     {0.51f, 0.08f, 0.088f, 0.008f, 0, muzzle},
                     {0.56f, 0, 0.04f, 0.015f}},
                    colors.coat);
  Shape blaze;
  // Lies 0.004 in front of the head: the rings reach 0.15 - 0.03 = 0.12 at y = 0.12 and 0.096 -
  // 0.005 = 0.091 at y = 0.33, the blaze 0.124 and 0.095.
  blaze.AddQuad({-0.045f, 0.12f, -0.124f}, {-0.018f, 0.33f, -0.095f}, {0.018f, 0.33f, -0.095f},
                {0.045f, 0.12f, -0.124f}, kMarking);
  head += blaze;
  head += shapes::Rod({0, -0.1f, -0.09f}, {0.015f, 0.12f, -0.135f}, 0.06f, 0, colors.mane, 4);

  Shape side = shapes::Rod({0.065f, -0.04f, -0.05f}, {0.1f, -0.2f, -0.17f}, 0.045f, 0, colors.coat, 4);
  side += shapes::Disc(0.03f, kWhite, 6).Yaw(-90).Move(0.121f, 0.105f, -0.035f);
  side += shapes::Disc(0.022f, kBlack, 6).Yaw(-90).Move(0.123f, 0.111f, -0.037f);
  side += shapes::Box({0.025f, 0.04f, 0.03f}, kBlack).Move(0.052f, 0.49f, -0.062f);
  side += shapes::Beam({0.102f, -0.05f, 0.01f}, {0.114f, 0.12f, 0.04f}, 0.022f, kTack);
  side += shapes::Beam({0.114f, 0.12f, 0.04f}, {0.08f, 0.36f, 0.04f}, 0.022f, kTack);
  head += side.Pair();
  return OnJoint(head, kHeadLean, kHead);
}

Shape Tail(const Colors& colors) {
  return OnJoint(Loft({{-0.04f, 0.035f, 0.04f},
                       {0.2f, 0.075f, 0.09f, 0.07f},
                       {0.52f, 0.085f, 0.11f, 0.05f},
                       {0.9f, 0, 0, 0.02f}},
                      colors.mane),
                 196, kTail);
}

// Needs kJoints to list a leg as three joints in a row from its root, with the hind legs from
// kLeftHind on. Heights are measured from the ground, so the final move shifts x and z alone. The
// upper two sections overlap from 0.06 below the knee to 0.06 above it, which keeps the joint
// covered as it bends.
Shape Leg(const Colors& colors, int root) {
  const bool hind = root >= kLeftHind;
  const Vec3 top = kJoints[root].position;
  const float knee = kJoints[root + 1].position.y;
  const float fetlock = kJoints[root + 2].position.y;
  const float ahead = hind ? 0.05f : 0;
  Shape leg = Loft({{knee - 0.06f, 0, 0},
                    {knee + 0.02f, 0.056f, 0.064f},
                    {top.y - 0.24f, 0.09f + ahead / 2, 0.115f + ahead, ahead},
                    {top.y + 0.03f, 0.115f, 0.16f + ahead},
                    {top.y + 0.2f, 0, 0.08f}},
                   colors.coat)
                  .Bone(root);
  leg += Loft({{fetlock, 0.052f, 0.056f, 0, 0, colors.socks},
               {knee - 0.16f, 0.042f, 0.046f},
               {knee, 0.058f, 0.066f},
               {knee + 0.06f, 0, 0}},
              colors.coat)
             .Bone(root + 1);
  leg += Loft({{0, 0, 0},
               {0, 0.075f, 0.09f, 0.025f},
               {0.08f, 0.064f, 0.072f, 0.012f, 0, colors.socks},
               {fetlock + 0.04f, 0.046f, 0.05f}},
              kHoof)
             .Bone(root + 2);
  return leg.Move(top.x, 0, top.z);
}

Shape Saddle(const Colors& colors) {
  // In the trunk's upright space +Z is the belly, so this opens a wrap underneath and leaves a
  // cloth over the back and flanks.
  const auto overTheBack = [](Shape wrap) {
    return Trimmed(std::move(wrap), [](Vec3 at) { return at.z > 0.12f; });
  };
  Shape cloth = overTheBack(Loft({{-0.32f, 0.292f, 0.305f, -0.03f, 0, kMarking},
                                  {-0.26f, 0.292f, 0.302f, -0.025f},
                                  {0.26f, 0.298f, 0.335f, 0.012f, 0, kMarking},
                                  {0.32f, 0.296f, 0.338f, 0.006f}},
                                 colors.blanket));
  cloth += Loft({{0.08f, 0.303f, 0.33f, 0.008f}, {0.16f, 0.304f, 0.335f, 0.012f}}, kTack);
  Shape saddle = OnJoint(cloth, 90, kBody);
  // From here on heights count from the ground, as OnJoint has already put the cloth in place.
  saddle += shapes::Profile(
      {{-0.24f, 1.44f}, {-0.27f, 1.61f}, {-0.13f, 1.51f}, {0.1f, 1.5f}, {0.22f, 1.58f}, {0.27f, 1.44f}},
      0.33f, kSaddleLeather);
  saddle += shapes::CutCone(0.022f, 0.04f, 0.09f, kTack, 5).Move(0, 1.61f, 0.22f);
  saddle += shapes::Box({0.025f, 0.24f, 0.36f}, kSaddleLeather).Turn(0, 0, 46).Move(0.235f, 1.405f, 0).Pair();
  saddle += shapes::Rod({-0.27f, 1.53f, -0.37f}, {0.27f, 1.53f, -0.37f}, 0.08f, 0.08f, palette::kCanvas);
  Shape rein = shapes::Beam({0.09f, 1.52f, 1.29f}, {0.2f, 1.5f, 0.75f}, 0.018f, kTack);
  rein += shapes::Beam({0.2f, 1.5f, 0.76f}, {0.03f, 1.68f, 0.38f}, 0.018f, kTack);
  // Tagged before they join the saddle, or the saddle would be marked as rein too.
  return saddle += rein.Pair().Bone(kReinBones);
}

// The reins end at z = 1.29 and 0.38 and meet near 0.75, so the ends follow head and body and the
// middle follows the neck; the beams stretch between them.
int ReinBone(int, Vec3 corner) { return corner.z > 1 ? kHead : corner.z > 0.6f ? kNeck : kBody; }

MeshPtr HorseMesh(HorseCoat coat) {
  static std::map<HorseCoat, MeshPtr> meshes;
  // A reference into the map, null on the first request for a coat and filled by the return at the
  // end. A coat beyond the table makes at() throw.
  MeshPtr& mesh = meshes[coat];
  if (mesh) return mesh;
  const Colors& colors = kCoats.at(static_cast<std::size_t>(coat));
  Shape shape;
  for (const auto part : {Trunk, Neck, Head, Tail, Saddle}) shape += part(colors);
  for (const int leg : {kLeftFore, kRightFore, kLeftHind, kRightHind}) shape += Leg(colors, leg);
  return mesh = StretchyMesh(shape, ReinBone);
}

}  // namespace

Horse BuildHorse(SceneObject& root, HorseCoat coat) {
  constexpr float kSeatHeight = 1.6f;  // of a rider's hips
  const auto bones = AddBones(root, kJoints);
  AddSkin(root, "Coat", HorseMesh(coat), bones, kJoints);
  root.Add<BlobShadow>(Vec2{1.3f, 3}, bones[kBody]);
  // The socket is a child of the body, so the body's own position is taken off. Taking off the
  // rider's resting hips as well puts them at 1.6 m once the rider's root sits here: with hips 1 m
  // up at rest, say, the socket lies at 0.6 m.
  SceneObject& saddle = bones[kBody]->AddChild(
      "SaddleSocket", kUp * kSeatHeight - RestPosition(Bone::Hips) - kJoints[kBody].position);
  return {root, root.Add<Animator>(), bones[kBody], bones[kHead], saddle};
}

/*
 * Makes the animation clips of the first-person arms from a few hand-set poses. A pose says where
 * each hand is and how it is turned; recipes string poses into timed moves, and WriteKey turns
 * each sampled pose into joint tracks, working out the forearms, the left hand's grip and the spin
 * of the gun. ArmsClip is the way in: it picks a recipe by motion, bakes it for the weapons held
 * and keeps the result.
 */
#include <array>
#include <map>

#include "content/figures/ArmsSkeleton.h"
#include "content/figures/FirstPersonArms.h"
#include "content/figures/Keyframes.h"

namespace {

using namespace first_person;

// Places are in the eye's space; turns are Euler degrees.
struct ArmsPose {
  struct Hand {
    Vec3 at;
    Vec3 aim;

    // Gives access to the fields as one tuple of references. A field added to the struct has to be
    // added here too, or it is missing from that tuple.
    auto Controls() { return std::tie(at, aim); }
    Hand Mirrored() const { return {MirroredPlace(at), MirroredTurn(aim)}; }
  };

  Hand left;
  Hand right;
  float support = 0;  // 1 puts the left hand under a rifle's barrel
  float twirl = 0;    // degrees that the right hand's gun is spun

  auto Controls() { return std::tie(left, right, support, twirl); }

  // Moves and turns the right hand, and the left one as its mirror image.
  ArmsPose Nudged(Vec3 offset, Vec3 degrees) const {
    // Starts from a copy, so support and twirl carry over. With a full support the left hand's own
    // nudge has no effect, as it follows the rifle.
    ArmsPose pose = *this;
    pose.right = {right.at + offset, right.aim + degrees};
    pose.left = {left.at + MirroredPlace(offset), left.aim + MirroredTurn(degrees)};
    return pose;
  }
};

using Moves = Choreography<ArmsPose>;

const ArmsPose::Hand kIdleLeft{{-0.16f, -0.6f, 0.45f}, {20, 20, 0}};
// Measured from the right hand and in its space, not from the eye, so that the left hand keeps its
// grip however the rifle turns.
const ArmsPose::Hand kOnForegrip{{-0.002f, 0.008f, 0.3f}, {-48, 63, 105}};
const Vec3 kRightElbow{0.17f, -0.46f, 0.28f};

// Places a hand and points its forearm. The joint after the hand is the forearm; it is given just
// a rotation, which lays its forward axis along the line from elbow to wrist, expressed in the
// hand's own space because it hangs from the hand.
void WriteArm(Vec3 at, Quat aim, int hand, Vec3 elbow, std::vector<ClipTrack>& tracks) {
  const Vec3 wrist = at + aim * kJoints[hand + 1].position;
  // Nothing changes while the hand is above -0.25; at -0.6 the elbow drops by 0.35.
  elbow.y += std::min(0.0f, at.y + 0.25f);  // a lowered hand takes its elbow down with it
  tracks[hand].positions.push_back(at);
  tracks[hand].rotations.push_back(aim);
  tracks[hand + 1].rotations.push_back(FromToRotation(kForward, glm::conjugate(aim) * (wrist - elbow)));
}

void WriteKey(const ArmsPose& pose, std::vector<ClipTrack>& tracks) {
  const Quat aim = FromEuler(pose.right.aim);
  WriteArm(pose.right.at, aim, kRightHand, kRightElbow, tracks);
  // Support blends the left hand from its own pose, at 0, to the grip on the rifle, at 1. Its
  // elbow, the mirror image of the right one, comes forward with it by up to 0.3.
  WriteArm(Lerp(pose.left.at, pose.right.at + aim * kOnForegrip.at, pose.support),
           Slerp(FromEuler(pose.left.aim), aim * FromEuler(kOnForegrip.aim), pose.support), kLeftHand,
           MirroredPlace(kRightElbow) + kForward * (0.3f * pose.support), tracks);
  // A gun spins about its trigger guard.
  const Vec3 guard{0, 0.02f, 0.052f};
  // Rotating alone would swing the gun about the socket's origin. The shift below makes up for
  // that: at half a turn the guard lands at (0, -0.02, -0.052), and moving by (0, 0.04, 0.104)
  // brings it back to where it was.
  const Quat spin = AngleAxis(pose.twirl, kRight);
  tracks[kRightSocket].rotations.push_back(spin);
  tracks[kRightSocket].positions.push_back(guard - spin * guard);
}

// The pose that the other moves start from or return to. A rifle has full support, so its left
// hand's idle place isn't seen; two pistols are held as mirror images.
ArmsPose Aiming(Armament armament) {
  if (armament == Armament::Rifle) return {kIdleLeft, {{0.088f, -0.22f, 0.63f}, {-5, -6.5f, 3}}, 1};
  if (armament == Armament::Pistol) return {kIdleLeft, {{0.07f, -0.185f, 0.66f}, {-6, -14, 4}}};
  const ArmsPose::Hand right{{0.098f, -0.205f, 0.73f}, {-6, -9, 6}};
  return {right.Mirrored(), right};
}

ArmsPose Lowered(Armament armament) { return Aiming(armament).Nudged({0.05f, -0.36f, -0.12f}, {35, -12, 0}); }

// The hands rise and fall twice for each swing from side to side, tracing a flat figure of eight.
// Depth scales it all: 1 for breathing, 4.5 for walking, and 0 holds the pose still.
Moves Swaying(const ArmsPose& rest, float seconds, float depth) {
  return Cycle<ArmsPose>(seconds, [=](float phase) {
    return rest.Nudged(Vec3{0.002f * Wave(phase), 0.002f * Wave(2 * phase), 0} * depth,
                       {0.25f * depth * Wave(2 * phase - 0.2f), 0, 0});
  });
}

Moves Shoot(Armament armament) {
  const ArmsPose aim = Aiming(armament);
  // A rifle is pushed back further but tips up by just 6 degrees, against 24 for a pistol. The
  // clip then dips slightly below the aim before it settles.
  const ArmsPose kicked = armament == Armament::Rifle ? aim.Nudged({0.003f, 0.004f, -0.075f}, {-6, 1, -2})
                                                      : aim.Nudged({0.006f, 0.028f, -0.055f}, {-24, 2, -6});
  return Keyed<ArmsPose>({{0, aim},
                          {0.05f, kicked, Ease::OutCubic},
                          {0.24f, aim.Nudged({0, -0.005f, 0.004f}, {1.5f, 0, 0})},
                          {0.36f, aim}});
}

// The gun is tipped over, fed twice from below, and brought back with a flourish.
Moves ReloadOne(Armament armament) {
  const bool rifle = armament == Armament::Rifle;
  const ArmsPose aim = Aiming(armament);
  const ArmsPose::Hand tipped = rifle ? ArmsPose::Hand{{0.085f, -0.21f, 0.62f}, {-26, -22, -24}}
                                      : ArmsPose::Hand{{0.042f, -0.17f, 0.66f}, {-32, -34, -28}};
  // Support is 0 here, so during the first 0.2 seconds the left hand lets go of a rifle's barrel;
  // it takes hold again on the way to the shut pose.
  const ArmsPose open{{{-0.11f, -0.36f, 0.56f}, {-25, 25, 10}}, tipped};
  ArmsPose feeding = open.Nudged({0.005f, 0.006f, 0}, {-2, 0, -5});
  // Nudged has moved the left hand as a mirror of the right one, which is no use here, so it is
  // placed anew beside the tipped gun.
  feeding.left = {tipped.at + Vec3{-0.065f, rifle ? 0.045f : 0.055f, -0.005f}, {-30, 40, 15}};
  // The hand draws back between the two feedings, but not all the way: it stays 35 percent of the
  // way towards the gun.
  const ArmsPose between = Blend(open, feeding, 0.35f);
  ArmsPose shut = aim.Nudged({0, 0.02f, 0.03f}, {rifle ? -8 : -16, -8, 8});
  ArmsPose done = aim;
  // The full turn happens between the open and the shut pose. The last key must keep the -360 as
  // well, or the gun would spin back in the final 0.14 seconds.
  if (!rifle) shut.twirl = done.twirl = -360;
  return Keyed<ArmsPose>({{0, aim},
                          {0.2f, open},
                          {0.36f, feeding, Ease::OutQuad},
                          {0.5f, between},
                          {0.64f, feeding, Ease::InQuad},
                          {0.76f, open},
                          {1.06f, shut},
                          {1.2f, done}});
}

// Both guns are shaken empty, and come back up loaded.
Moves ReloadBoth() {
  const ArmsPose aim = Aiming(Armament::TwoPistols);
  const ArmsPose upended = aim.Nudged({0, 0.03f, 0.02f}, {-58, 0, 0});
  const ArmsPose shaken = upended.Nudged({0, -0.035f, 0}, {-8, 0, 0});
  // Held from 0.62 to 0.85, while the guns are down, before both swing up past the aim and settle.
  const ArmsPose away = Lowered(Armament::TwoPistols);
  return Keyed<ArmsPose>({{0, aim},
                          {0.2f, upended},
                          {0.28f, shaken},
                          {0.38f, upended},
                          {0.62f, away, Ease::InQuad},
                          {0.85f, away},
                          {1.2f, aim, Ease::OutBack}});
}

ArmsPose HoldingDynamite() { return {kIdleLeft, {{0.075f, -0.2f, 0.68f}, {-4, -30, 4}}}; }

Moves ThrowDynamite(Armament armament) {
  const ArmsPose::Hand wound{{0.095f, -0.09f, 0.56f}, {-50, -10, -15}};
  const ArmsPose::Hand loosed{{0.06f, -0.05f, 0.78f}, {35, -10, 0}};
  // The event has to stay at the time of the loosed key, 0.3, where the hand is furthest forward.
  // Afterwards the right hand sinks to the lowered pose of the weapon held, ready for it to be
  // raised.
  return Keyed<ArmsPose>({{0, HoldingDynamite()},
                          {0.18f, {kIdleLeft, wound}, Ease::OutQuad},
                          {0.3f, {kIdleLeft, loosed}, Ease::InQuad},
                          {0.6f, {kIdleLeft, Lowered(armament).right}, Ease::OutSine}},
                         {{kThrowEvent, 0.3f}});
}

// The weapons are a parameter of each recipe, even of those that ignore them, so that one table
// serves all motions. Its rows are looked up by the motion's number, so a new motion needs its row
// at the same place.
struct Recipe {
  std::string_view name;
  Moves (*make)(Armament);
};

// In the order of ArmsMotion.
constexpr std::array<Recipe, 9> kRecipes{{
    {"Lowered", [](Armament held) { return Swaying(Lowered(held), 0.1f, 0); }},
    {"Raise",
     [](Armament held) {
       // Comes up slightly too high, with the muzzle raised by 4 degrees, and settles in the last
       // tenth of a second.
       return Keyed<ArmsPose>({{0, Lowered(held)},
                               {0.2f, Aiming(held).Nudged({0, 0.012f, 0}, {-4, 0, 0}), Ease::OutCubic},
                               {0.3f, Aiming(held)}});
     }},
    {"Aim", [](Armament held) { return Swaying(Aiming(held), 3.2f, 1); }},
    {"Walk", [](Armament held) { return Swaying(Aiming(held), 0.8f, 4.5f); }},
    {"Shoot", Shoot},
    {"Reload", [](Armament held) { return held == Armament::TwoPistols ? ReloadBoth() : ReloadOne(held); }},
    {"Lower",
     [](Armament held) {
       return Keyed<ArmsPose>({{0, Aiming(held)}, {0.25f, Lowered(held), Ease::InQuad}});
     }},
    {"HoldDynamite", [](Armament) { return Swaying(HoldingDynamite(), 1.8f, 2.5f); }},
    {"ThrowDynamite", ThrowDynamite},
}};

}  // namespace

ClipPtr ArmsClip(ArmsMotion motion, Armament armament) {
  // Kept for the life of the program, one clip for each pair of motion and weapons. Looking up a
  // new pair inserts an empty pointer, which is the sign to bake; later calls return the same
  // clip.
  static std::map<std::pair<ArmsMotion, Armament>, ClipPtr> clips;
  ClipPtr& clip = clips[{motion, armament}];
  const Recipe& recipe = kRecipes.at(static_cast<std::size_t>(motion));
  if (!clip) clip = Bake(recipe.name, recipe.make(armament), EmptyTracks(kJoints), WriteKey);
  return clip;
}

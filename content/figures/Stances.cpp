/*
 * Builds whole-body poses in layers: a body is set up first, by Braced, Kneeling or a plain Pose,
 * and then Carrying, GunsUp or Aiming puts the arms on it according to the armament. The With
 * calls return an altered pose and leave their source as it was, so a result has to be kept or
 * chained. Later layers overwrite what earlier ones set, which makes the order of calls matter.
 * Distances are in metres and turns in degrees.
 */
#include "content/figures/Stances.h"

namespace stances {
namespace {

Pose Braced() {
  Pose pose;
  pose.hips.y = 0.85f;
  return pose.WithFeet({{-0.22f, 0.1f, 0}, {0, -18, 0}, -20}, {{0.22f, 0.1f, 0}, {0, 18, 0}, 20});
}

// On the right knee, bowed by `stoop` degrees.
Pose Kneeling(float hipsHeight, float stoop) {
  // The hips take half the stoop and the chest all of it: 50 gives 25 and 50. The right ankle
  // moves back as the hips rise, to z -0.246 at a height of 0.32 and -0.326 at 0.42.
  Pose pose;
  pose.hips = {0, hipsHeight, -0.2f};
  pose.hipsTurn = {stoop * 0.5f, 0, 0};
  pose.chestTurn = {stoop, 0, 0};
  return pose.WithFeet({{-0.2f, 0.1f, 0.12f}, {0, -15, 0}, -24},
                       {{0.14f, 0.19f, 0.01f - 0.8f * hipsHeight}, {58, 8, 0}, 16});
}

}  // namespace

Pose Carrying(const Pose& body, Armament armament) {
  if (armament == Armament::Rifle)
    return body.WithRight({-0.03f, -0.39f, 0.21f}, {-20, -62, 0}).Supporting(kForegrip);
  const Pose pose = body.WithRight({0.1f, -0.52f, 0.13f}, {56, 4, 0});
  // Two pistols reuse the right hand's reach and aim for both hands, so a change to the right one
  // above carries over.
  return armament == Armament::Pistol ? pose : pose.WithHands(pose.right.reach, pose.right.aim);
}

Pose GunsUp(const Pose& body, Armament armament) {
  if (armament == Armament::Rifle)
    return body.WithRight({-0.03f, -0.24f, 0.17f}, {-32, -58, 0}).Supporting(kForegrip);
  // Both hands are raised first; for anything but two pistols the left is then replaced.
  const Pose pose = body.WithHands({0.07f, 0, 0.27f}, {-62, 4, 0});
  return armament == Armament::TwoPistols ? pose : pose.WithLeft({0, -0.27f, 0.24f}, {25, 30, -55});
}

Pose Aiming(Pose body, Armament armament) {
  // Side-on: the gun's shoulder leads with a pistol, and the other one with a rifle.
  const float twist = armament == Armament::Rifle ? 42 : armament == Armament::Pistol ? -28 : 0;
  // The twist adds to the turn the body already has, with half of it at the hips: a rifle gives 42
  // and 21, a pistol -28 and -14, two pistols none. The head's turn is set outright instead, so
  // one given to the body earlier is lost.
  body.chestTurn.y += twist;
  body.hipsTurn.y += twist * 0.5f;
  body.headTurn = {3, 0, armament == Armament::Rifle ? -9.0f : 0};
  if (armament == Armament::Rifle)
    return body.WithRight({-0.02f, 0.02f, 0.31f}, {0, 0, 0}).Supporting(kForegrip);
  if (armament == Armament::TwoPistols) return body.WithHands({-0.02f, 0.04f, 0.54f}, {0, 0, 8});
  return body.WithRight({-0.04f, 0.07f, 0.555f}, {0, 0, 0}).WithLeft({-0.17f, -0.44f, 0.06f}, {45, -15, 0});
}

Pose Kicked(Pose aiming, Armament armament) {
  const bool rifle = armament == Armament::Rifle;
  const Vec3 jolt = rifle ? Vec3{0, 0.02f, -0.05f} : Vec3{0, 0.11f, -0.12f};
  const float climb = rifle ? 11 : 38;
  // Works on its own copy of the pose, relative to the aim it is given, so it must receive an
  // aiming pose and not a kicked one, or the jolts add up. The left hand is jolted here only when
  // it holds a pistol.
  aiming.right.reach += jolt;
  aiming.right.aim.x -= climb;
  if (armament == Armament::TwoPistols) {
    aiming.left.reach += jolt;
    aiming.left.aim.x -= climb;
  }
  return aiming.Bent({rifle ? -9 : -6, 5, 0}, 0.7f).Shifted({0, -0.008f, -0.025f});
}

Pose Standing(Armament armament) { return Carrying(Pose{}, armament); }

Pose Proud(Armament armament) {
  Pose pose;
  pose.hips = {0.03f, 0.875f, 0};
  pose.hipsTurn = {0, 6, 4};
  pose.chestTurn = {-4, 4, -2};
  pose.headTurn = {-2, -4, 3};
  pose = pose.WithFeet({{-0.21f, 0.1f, 0.07f}, {0, -24, 0}, -24}, {{0.15f, 0.1f, -0.02f}, {0, 18, 0}, 12});
  if (armament == Armament::TwoPistols) return pose.WithHands({0.17f, -0.03f, 0.22f}, {-68, 35, 0});
  pose = pose.WithLeft({0.005f, -0.39f, 0.07f}, {50, 65, -20});
  return armament == Armament::Rifle ? pose.WithRight({0.08f, -0.2f, 0.25f}, {-112, -8, 0})
                                     : pose.WithRight({0.17f, -0.03f, 0.22f}, {-68, 35, 0});
}

Pose StandingAim(Armament armament) {
  // Sets the feet to match the twist in Aiming. A rifle puts the right foot 0.13 back and the left
  // 0.13 forward, 0.26 apart; a pistol puts the right foot forward, 0.22 apart.
  const float stagger = armament == Armament::Rifle ? -0.13f : armament == Armament::Pistol ? 0.11f : 0;
  Pose pose = Braced().Bent({4, 0, 0});
  pose.rightFoot.ankle.z += stagger;
  pose.leftFoot.ankle.z -= stagger;
  return Aiming(pose, armament);
}

Pose Crouching(Armament armament) { return GunsUp(Kneeling(0.32f, 50).Looking({10, 0, 0}), armament); }

Pose InCover(float side, Armament armament) {
  // GunsUp leaves the head and hips alone, so the turns that follow decide where he faces. The
  // side's sign mirrors them: -1 gives -82 and -38.
  return GunsUp(Kneeling(0.42f, 22), armament).Facing(side * 82).Looking({2, side * 38, 0});
}

Pose LeaningOut(float side, Armament armament) {
  Pose pose = StandingAim(armament).Shifted({side * 0.17f, -0.07f, 0}).Bent({3, 0, side * -15}, 0.5f);
  // Set after Bent, so this roll replaces any that the hips had. The foot on the leaning side then
  // steps out as far as the body shifts: for side 1 the right ankle goes from x 0.22 to 0.39.
  pose.hipsTurn.z = side * -6;
  (side < 0 ? pose.leftFoot : pose.rightFoot).ankle.x += side * 0.17f;
  return pose;
}

Pose Duelling() {
  return Braced()
      .Bent({7, 0, 0}, 0.7f)
      .WithLeft({-0.17f, -0.49f, 0.05f}, {72, 0, 12})
      .WithRight({0.16f, -0.44f, -0.03f}, {70, 0, -12});
}

Pose ShootingFromTheHip() {
  return Braced()
      .Shifted({0, -0.05f, 0.03f})
      .Bent({-7, -8, 0}, -0.5f)
      .WithRight({-0.03f, -0.27f, 0.33f}, {-3, 0, 0})
      .WithLeft({-0.22f, -0.36f, 0.12f}, {35, -25, 0});
}

Pose Mounted(float pace, Armament armament) {
  Pose pose;
  // From pace 0 to 1 the hips rise from 0.90 to 0.93 and the chest's lean grows from 2 to 22,
  // while the feet stay where they are.
  pose.hips = {0, 0.9f + 0.03f * pace, 0};
  pose.hipsTurn.x = 10 * pace;
  pose.chestTurn.x = 2 + 20 * pace;
  pose = pose.WithFeet({{-0.4f, 0.34f, 0.12f}, {-8, -15, 0}, -42}, {{0.4f, 0.34f, 0.12f}, {-8, 15, 0}, 42});
  pose = pose.WithLeft({0.17f, -0.33f, 0.33f}, {10, 30, 0});
  return armament == Armament::Rifle ? pose.WithRight({0.12f, -0.3f, 0.22f}, {-62, 8, 0})
                                     : pose.WithRight({0.15f, 0, 0.24f}, {-60, 10, 0});
}

Pose OnHisBack() {
  Pose pose;
  // The hips lie 0.72 behind the origin with the feet near it, so he has fallen backwards from
  // where he stood.
  pose.hips = {0, 0.125f, -0.72f};
  pose.hipsTurn = {-90, 0, 0};
  pose.chestTurn = {-88, 0, 0};
  pose.headTurn = {-74, 0, 22};
  return pose.WithLeft({-0.5f, -0.07f, 0.16f}, {0, -80, -70})
      .WithRight({0.52f, -0.07f, -0.08f}, {0, 100, 70})
      .WithFeet({{-0.27f, 0.09f, 0.03f}, {-62, -35, 0}, -20}, {{0.2f, 0.1f, -0.14f}, {-25, 25, 0}, 25});
}

Pose OnHisFace() {
  Pose pose;
  // Here the body lies across the origin, with the hips 0.42 in front and the feet about 0.35
  // behind.
  pose.hips = {0, 0.16f, 0.42f};
  pose.hipsTurn = {88, 0, 0};
  pose.chestTurn = {88, 0, 0};
  pose.headTurn = {70, 0, -50};
  return pose.WithLeft({-0.2f, -0.11f, -0.48f}, {0, -160, -80})
      .WithRight({0.25f, -0.11f, 0.36f}, {0, 15, 85})
      .WithFeet({{-0.22f, 0.13f, -0.34f}, {140, 0, 0}, -10}, {{0.16f, 0.13f, -0.36f}, {145, 0, 0}, 10});
}

}  // namespace stances

/*
 * Makes the human figure's animation clips from poses written in code. FigureClip finds a motion's
 * recipe by its index, lets it build a choreography for the weapon held, bakes that and keeps the
 * clip by motion and armament. Loops are functions of a phase or keys that come back to their
 * first pose; the others run once through timed keys, some with events for firing, drawing or
 * throwing. Many of the latter begin and end on the same stances that the loops hold, so that one
 * clip can follow another without a visible jump.
 */
#include "content/figures/FigureClips.h"

#include <array>
#include <map>

#include "content/figures/Horse.h"
#include "content/figures/Keyframes.h"
#include "content/figures/Stances.h"

namespace {

using namespace stances;
using Moves = Choreography<Pose>;

// The sides are signs, so that one formula serves both by multiplying x offsets and sideways
// turns.
constexpr float kLeft = -1;
constexpr float kRightSide = 1;

// Loops.

Pose Breathing(Pose pose, float phase, float depth = 1) {
  // The hands follow the chest 0.15 of a cycle late. The pose comes in by value, so the caller's
  // stance stays as it was.
  pose.left.reach.y += 0.008f * depth * Wave(phase - 0.15f);
  pose.right.reach.y += 0.008f * depth * Wave(phase - 0.15f);
  return pose.Bent({-1.6f * depth * Wave(phase), 0, 0}, 0.3f).Shifted({0, 0.005f * depth * Wave(phase), 0});
}

Moves Holding(const Pose& pose, float breathSeconds, float depth = 1) {
  // Capturing by value copies the pose behind the reference, so the function does not depend on
  // the caller's object.
  return Cycle<Pose>(breathSeconds, [=](float phase) { return Breathing(pose, phase, depth); });
}

Moves Idle(Armament armament) {
  return Cycle<Pose>(5, [=](float phase) {
    // Two breaths to one sway of the hips. Multiples of the phase must be whole numbers, or the
    // loop would jump where it starts again.
    Pose pose = Breathing(Standing(armament), 2 * phase).Shifted({0.018f * Wave(phase), -0.005f, 0});
    pose.hipsTurn.z += 2 * Wave(phase);
    // Clamping flattens the peaks: once Wave passes about 0.56 the head stays turned by the full
    // 16 degrees, so he looks to one side for a while before turning back.
    pose.headTurn.y += 16 * std::clamp(1.8f * Wave(phase), -1.0f, 1.0f);
    return pose;
  });
}

Moves Showcase(Armament armament) {
  const Pose rest = Proud(armament);
  const Pose breath = Breathing(rest, 0.25f, 1.6f);
  Pose flourish = rest.Looking({6, 22, -3});
  if (armament != Armament::Rifle) flourish = flourish.WithRight({0.2f, -0.2f, 0.33f}, {-12, 30, 0});
  Pose spun = flourish;
  Pose done = rest;
  // Two whole turns of the gun. The last keys keep the -720, since going back to 0 would unwind
  // the spin in sight; where the loop starts again, -720 and 0 look the same.
  if (armament != Armament::Rifle) spun.twirl = done.twirl = -720;
  return KeyedCycle<Pose>({{0, rest},
                           {1.2f, breath},
                           {2.4f, rest},
                           {2.8f, flourish},
                           {3.55f, spun},
                           {3.9f, done, Ease::OutBack},
                           {5, done}});
}

// What sets a walk apart from a run. A planted foot's path follows from `speed`, `seconds` and
// `ground`, so these must agree with how fast the figure really moves.
struct Gait {
  float seconds;
  float speed;
  float ground;  // the share of the cycle that a foot is down
  float lift;
  float hipsHeight;
  float bounce;  // negative where the body is lowest over the planted foot, as in a run
  float stoop;
};

Pose::Foot Stepping(const Gait& gait, float phase, float side) {
  // The first value is half the way the body travels while the foot is down, so the planted foot
  // slides back under the body as fast as the body advances and seems to stand still.
  const Stride stride{gait.speed * gait.seconds * gait.ground / 2, gait.ground, gait.lift};
  const Vec2 step = stride.At(phase);
  // The heel strikes, and the toe pushes off.
  const float heelUp = InverseLerp(-0.35f * stride.reach, -1.2f * stride.reach, step.y) * 55 +
                       step.x * 120 * (1 - stride.Swing(phase));
  // Lifts the toe by up to 18 degrees as the foot reaches the front end of its stride.
  const float toeUp = InverseLerp(0.5f * stride.reach, stride.reach, step.y) * 18;
  // The ankle rests at 0.1. It goes up with the swinging foot or with the lifted heel, whichever
  // is higher: a heel raised by 30 degrees puts it at 0.175.
  const float ankleHeight = 0.1f + std::max(step.x, 0.15f * std::sin(Radians(heelUp)));
  return {{side * 0.115f, ankleHeight, step.y - 0.03f}, {heelUp - toeUp, side * 8, 0}, side * 8};
}

Pose Striding(const Gait& gait, float phase) {
  // Hips and chest turn by this in opposite directions, 9 degrees at most, as the legs change
  // places.
  const float rightLeads = -Wave(phase + 0.25f);
  Pose pose;
  // The body sways sideways once in a cycle but bobs twice, once for each foot.
  pose.hips = {-0.018f * Wave(phase), gait.hipsHeight + gait.bounce * Wave(2 * phase - gait.ground + 0.25f),
               0};
  pose.hipsTurn = {gait.stoop * 0.5f, -9 * rightLeads, -3 * Wave(phase)};
  pose.chestTurn = {gait.stoop + 1.5f * Wave(2 * phase), 9 * rightLeads, 1.5f * Wave(phase)};
  pose.headTurn = {gait.stoop * 0.2f, 0, 0};
  // The right foot does the same as the left, half a cycle later.
  return pose.WithFeet(Stepping(gait, phase, kLeft), Stepping(gait, phase + 0.5f, kRightSide));
}

Moves Walk(Armament armament) {
  return Cycle<Pose>(0.8f, [=](float phase) {
    // A foot is down for 0.58 of the cycle, more than half, so for part of it both are on the
    // ground.
    Pose pose = Carrying(Striding({0.8f, kWalkSpeed, 0.58f, 0.11f, 0.858f, 0.02f, 3}, phase), armament);
    // A rifle is held in both hands, so the arms do not swing.
    if (armament == Armament::Rifle) return pose;
    const float swing = Wave(phase + 0.22f);
    // The pointers lead into the local pose, so the loop changes its two hands in place, one
    // forward while the other goes back. At full swing a hand moves 0.14 forward; at the other
    // end, 0.2 back.
    for (const auto& [hand, forward] : {std::pair{&pose.right, swing}, {&pose.left, -swing}}) {
      hand->reach += Vec3{0, 0.025f * forward + 0.015f, 0.17f * forward - 0.03f};
      hand->aim.x -= 22 * forward;
    }
    return pose;
  });
}

Moves Run(Armament armament) {
  return Cycle<Pose>(0.56f, [=](float phase) {
    // With a foot down for 0.3 of the cycle, both are off the ground for 0.4 of it.
    const Pose pose = Striding({0.56f, kRunSpeed, 0.3f, 0.3f, 0.83f, -0.035f, 17}, phase);
    if (armament == Armament::Rifle)
      return pose
          .WithRight({-0.03f + 0.03f * Wave(phase), -0.3f, 0.2f}, {-22, -58 + 7 * Wave(phase + 0.25f), 0})
          .Supporting(kForegrip);
    const float swing = Wave(phase + 0.27f);
    // The hand comes up and inwards as it goes forward: (0.01, -0.2, 0.31) at the front end,
    // (0.15, -0.4, -0.19) at the back. The left hand mirrors it with the swing reversed.
    const auto reach = [](float forward) {
      return Vec3{0.08f - 0.07f * forward, -0.3f + 0.1f * forward, 0.06f + 0.25f * forward};
    };
    return pose.WithRight(reach(swing), {12 - 48 * swing, -8, 0})
        .WithLeft(MirroredPlace(reach(-swing)), {12 + 48 * swing, 8, 0});
  });
}

Moves Cheer(Armament armament) {
  const Pose wide =
      Pose{}.WithFeet({{-0.19f, 0.1f, 0}, {0, -18, 0}, -22}, {{0.19f, 0.1f, 0}, {0, 18, 0}, 22});
  const Pose gathered =
      wide.Shifted({0, -0.15f, -0.03f}).Bent({14, 0, 0}).WithHands({0.14f, -0.02f, 0.25f}, {-60, 15, 0});
  Pose leap =
      wide.Shifted({0, 0.2f, 0}).Bent({-10, 0, 4}, 1.5f).WithHands({0.22f, 0.51f, 0.1f}, {-80, 50, 0});
  if (armament != Armament::TwoPistols) leap = leap.WithLeft({-0.34f, 0.3f, 0.1f}, {-80, -50, 0});
  leap = leap.WithFeet({{-0.22f, 0.4f, -0.1f}, {35, -18, 0}, -22}, {{0.22f, 0.33f, -0.04f}, {30, 18, 0}, 22});
  // The body is a little over halfway to the leap, but the feet are put back on the ground. The
  // pose serves for both take-off and landing, so the feet do not leave the ground before the legs
  // are stretched.
  const Pose stretched =
      Blend(gathered, leap, 0.55f).WithFeet(wide.leftFoot, wide.rightFoot).Shifted({0, -0.035f, 0});
  return KeyedCycle<Pose>({{0, gathered},
                           {0.16f, stretched, Ease::InQuad},
                           {0.38f, leap, Ease::OutQuad},
                           {0.6f, stretched, Ease::InQuad},
                           {0.85f, gathered, Ease::OutQuad}});
}

Moves DuelStance(Armament) {
  // The duel poses do not depend on the weapon, so the parameter is there only to fit the recipe
  // table.
  return Cycle<Pose>(2.4f, [](float phase) {
    Pose pose = Breathing(Duelling(), phase);
    pose.right.aim.z += 7 * Wave(4 * phase);  // an itchy hand
    return pose;
  });
}

// The rider's back and arms take up the horse's rocking.
Pose Jolted(Pose pose, float phase) {
  pose.left.reach.z += 0.04f * Wave(phase + 0.1f);
  // The body moves between 0.005 below and 0.045 above the seat's height.
  return pose.Shifted({0, 0.02f + 0.025f * Wave(phase - 0.15f), 0})
      .Bent({-5 * Wave(phase + 0.1f), 0, 0}, 0.6f);
}

Pose MountedAim(Armament armament) {
  const Pose seat = Mounted(0.5f, armament);
  Pose pose = Aiming(seat, armament);
  // Aiming poses the whole body, so the turn of the hips is taken back from the seat to keep the
  // rider square in the saddle.
  pose.hipsTurn = seat.hipsTurn;
  pose.right.reach.y += 0.04f;  // clear of the horse's ears
  // A single pistol leaves the left hand free, so it goes back to where the seat has it.
  if (armament == Armament::Pistol) pose.left = seat.left;
  return pose;
}

Moves Galloping(const Pose& pose) {
  // One loop lasts one gallop cycle, which keeps the rider in time with the horse.
  return Cycle<Pose>(kGallopSeconds, [=](float phase) { return Jolted(pose, phase); });
}

Moves FanFire(Armament armament) {
  const bool pistol = armament == Armament::Pistol;
  const Pose ready = pistol ? ShootingFromTheHip().Supporting({-0.02f, 0.16f, 0.06f}) : StandingAim(armament);
  // The left hand sweeps back over the gun from z = 0.06 to -0.1, and the kick is cut to 0.4 so
  // that the hip stance holds through quick shots. Other weapons kick in full from the standing
  // aim.
  const Pose fired = pistol ? Blend(ready, Kicked(ready, armament), 0.4f).Supporting({-0.02f, 0.1f, -0.1f})
                            : Kicked(ready, armament);
  return KeyedCycle<Pose>({{0, ready}, {0.05f, fired, Ease::OutQuad}, {0.2f, ready}});
}

// Played once.

Moves PopUp(Armament armament) {
  const Pose crouch = Crouching(armament);
  const Pose aim = StandingAim(armament);
  // He dips a little before rising, goes 0.05 past the aiming height, and then settles.
  return Keyed<Pose>(
      {{0, crouch},
       {0.08f, crouch.Shifted({0, -0.025f, 0}).Bent({4, 0, 0})},
       {0.3f, Blend(crouch, aim, 0.95f).Shifted({0, 0.05f, 0}).Bent({-7, 0, 0}), Ease::OutSine},
       {0.45f, aim}});
}

Moves Duck(Armament armament) {
  const Pose crouch = Crouching(armament);
  // Sinks 0.03 below the crouch and comes back up to it, to give the drop some weight.
  return Keyed<Pose>({{0, StandingAim(armament)},
                      {0.26f, crouch.Shifted({0, -0.03f, 0}).Bent({6, 0, 0}, 2)},
                      {0.4f, crouch}});
}

Moves Shooting(const Pose& aim, Armament armament) {
  // The aim is held until the shot at 0.05, so the round leaves before the kick moves the gun. It
  // ends on the same pose, so it can be repeated or go back to the aiming loop.
  return Keyed<Pose>(
      {{0, aim}, {0.05f, aim}, {0.12f, Kicked(aim, armament), Ease::OutCubic}, {0.42f, aim}, {0.5f, aim}},
      {{kFireEvent, 0.05f}});
}

// Two rounds go from the belt into the gun, which is then snapped shut.
Moves Reloading(const Pose& start, Armament armament) {
  const bool rifle = armament == Armament::Rifle;
  Pose open = start.Looking({26, -6, 0});
  // Squares the chest to the front, whatever the stance, for the hand positions that follow are
  // written for that.
  open.chestTurn.y = 0;
  open = rifle ? open.WithRight({-0.06f, -0.27f, 0.25f}, {-28, -48, 30})
               : open.WithRight({-0.14f, -0.19f, 0.33f}, {-38, -32, 35});
  // The further the starting stance stoops, the further back the hand reaches for the belt: a
  // chest bent by 15 degrees moves it by 0.1.
  const Pose atBelt = open.WithLeft({0.04f, -0.41f, 0.1f - start.chestTurn.x / 150}, {55, 50, 0});
  // The left hand is placed against the gun here, so it meets the gun wherever the right hand
  // holds it. The 0.015 drop that follows lets the gun give under the push.
  Pose feeding = atBelt.Supporting({-0.06f, 0.07f, rifle ? 0.12f : 0.04f});
  feeding.right.reach.y -= 0.015f;
  const Pose snapped =
      atBelt.WithRight(open.right.reach + Vec3{0.08f, 0.07f, 0.03f}, {-55, -8, -18}).Looking({10, 0, 0});
  // Belt and gun alternate twice, one trip for each round.
  return Keyed<Pose>({{0, start},
                      {0.22f, atBelt},
                      {0.42f, feeding},
                      {0.6f, atBelt},
                      {0.8f, feeding},
                      {0.84f, feeding},
                      {1.02f, snapped, Ease::OutSine},
                      {1.25f, start}});
}

Moves Throw(Armament armament) {
  const Pose start = StandingAim(armament);
  // Apart from the first and last keys, the throw does not depend on the weapon held.
  const Pose stepping =
      Pose{}.WithFeet({{-0.18f, 0.1f, 0.24f}, {0, 0, 0}, -10}, {{0.2f, 0.1f, -0.2f}, {0, 35, 0}, 20});
  Pose wound = stepping.Shifted({0.03f, -0.07f, -0.1f})
                   .Bent({-12, 52, -6}, 0)
                   .WithRight({0.12f, 0.3f, -0.27f}, {-125, 10, 0})
                   .WithLeft({0, 0.05f, 0.5f}, {-10, 10, 0});
  // The hips go from 28 degrees here to -6 at the release, ahead of the arm's follow-through.
  wound.hipsTurn.y = 28;
  Pose loosed = stepping.Shifted({0, -0.08f, 0.08f})
                    .Bent({14, -18, 5}, 0)
                    .WithRight({0.04f, 0.38f, 0.4f}, {-45, 0, 0})
                    .WithLeft({-0.15f, -0.35f, 0}, {40, 0, 0});
  loosed.hipsTurn.y = -6;
  const Pose spent = loosed.Shifted({0, -0.04f, 0.04f})
                         .Bent({14, -20, 0}, 0.2f)
                         .WithRight({-0.16f, -0.3f, 0.42f}, {45, -25, 0});
  // The first key takes the hand out to the side, so it does not cut straight through the body on
  // its way back. The event falls exactly on the key of the release.
  return Keyed<Pose>(
      {{0, start},
       {0.16f, Blend(start, wound, 0.5f).WithRight({0.34f, 0.16f, 0.12f}, {-60, 10, 0}), Ease::InSine},
       {0.32f, wound, Ease::OutSine},
       {0.44f, loosed, Ease::InQuad},
       {0.58f, spent, Ease::OutQuad},
       {0.95f, start}},
      {{kThrowEvent, 0.44f}});
}

Pose Struck(Pose pose) {
  // Offsets are added to the hands instead of replacing their places, so the jolt works from any
  // stance.
  pose.left.reach += Vec3{-0.1f, 0.14f, 0.08f};
  pose.right.reach += Vec3{0.1f, 0.05f, -0.05f};
  pose.right.aim += Vec3{-25, 20, 0};
  return pose.Shifted({0, -0.015f, -0.08f}).Bent({-20, 16, 5}, 1.4f);
}

Moves Flinching(const Pose& start) {
  // After the jolt he bends forward past the starting pose, and then recovers it.
  return Keyed<Pose>({{0, start},
                      {0.08f, Struck(start), Ease::OutCubic},
                      {0.3f, start.Bent({9, 0, 0}, 1.5f).Shifted({0, -0.03f, -0.02f})},
                      {0.5f, start}});
}

Moves FallingBack(const Pose& start) {
  const Pose down = OnHisBack();
  Pose flung = start.Looking({-25, 0, 0}).WithHands({0.32f, 0.2f, 0.36f}, {-45, 35, 0});
  // Hips and chest are set outright, so the flight through the air looks the same from any
  // starting stance.
  flung.hips = {0, 0.8f, -0.42f};
  flung.hipsTurn = {-42, 0, 0};
  flung.chestTurn = {-48, 8, 0};
  flung = flung.WithFeet({{-0.2f, 0.25f, 0}, {-15, -15, 0}, -15}, {{0.18f, 0.45f, 0.14f}, {-30, 15, 0}, 15});
  Pose landing = down.WithHands({0.36f, 0.32f, 0.06f}, {-60, 70, 0}).Looking({-58, 0, 0});
  // The back lands first: the ankles are still 0.3 and 0.45 up and come down with the later keys.
  landing.leftFoot.ankle.y += 0.3f;
  landing.rightFoot.ankle.y += 0.45f;
  const Pose bounce = Blend(down, landing, 0.45f).Shifted({0, 0.06f, 0});
  // The body hits the ground at 0.58, rebounds and lies still from 0.9; the repeated last pose
  // holds it there.
  return Keyed<Pose>({{0, start},
                      {0.08f, Struck(start), Ease::OutCubic},
                      {0.32f, flung, Ease::Linear},
                      {0.58f, landing, Ease::InSine},
                      {0.72f, bounce, Ease::OutQuad},
                      {0.9f, down, Ease::InQuad},
                      {1.2f, down}});
}

Pose Clutching(const Pose& body) { return body.WithLeft({0.2f, -0.17f, 0.16f}, {-10, 85, 0}); }

Moves FallingForward(const Pose& start) {
  const Pose reeling = Clutching(Struck(start)).WithRight({0.16f, -0.48f, 0.1f}, {65, 10, 0});
  Pose kneeling =
      reeling.WithFeet({{-0.17f, 0.18f, -0.28f}, {70, 0, 0}, -8}, {{0.17f, 0.18f, -0.28f}, {70, 0, 0}, 8})
          .Looking({-14, 0, 8});
  // Sets the hips to kneeling height and clears the twist left by the jolt, which further bending
  // would only add to.
  kneeling.hips = {0, 0.5f, 0.02f};
  kneeling.hipsTurn = {0, 0, 0};
  kneeling.chestTurn = {-4, 0, 4};
  const Pose swaying = kneeling.Bent({16, 0, -4}, 2.4f).Shifted({0, -0.01f, 0.05f});
  const Pose down = OnHisFace();
  // Reels, drops to the knees, sways, then pitches over. The halfway pose is lifted by 0.1 so the
  // body tips over in an arc, and a small rebound follows at 1.24.
  return Keyed<Pose>({{0, start},
                      {0.12f, reeling, Ease::OutCubic},
                      {0.28f, reeling.Bent({8, -8, 0})},
                      {0.55f, kneeling, Ease::InQuad},
                      {0.85f, swaying},
                      {1.04f, Blend(swaying, down, 0.5f).Shifted({0, 0.1f, 0.06f}), Ease::InQuad},
                      {1.15f, down, Ease::Linear},
                      {1.24f, down.Bent({-8, 0, 0}), Ease::OutQuad},
                      {1.36f, down, Ease::InQuad},
                      {1.5f, down}});
}

Moves GetUp(Armament armament) {
  Pose sitting = OnHisBack().Looking({10, 0, 0}).WithHands({0.3f, -0.42f, 0.04f}, {60, 40, 0});
  sitting.hips = {0, 0.15f, -0.55f};
  sitting.hipsTurn.x = -25;
  sitting.chestTurn.x = 12;
  sitting = sitting.WithFeet({{-0.2f, 0.1f, 0.02f}, {0, -15, 0}, -20}, {{0.2f, 0.1f, -0.1f}, {0, 15, 0}, 20});
  // Begins on the pose in which FallingBack ends and finishes in the crouch, from which the
  // crouching loop can go on.
  return Keyed<Pose>({{0, OnHisBack()}, {0.35f, sitting}, {0.75f, Crouching(armament)}});
}

Moves DuelDraw(Armament) {
  const Pose gripping = Duelling().Shifted({0, -0.03f, 0}).WithRight({0.01f, -0.46f, -0.04f}, {88, 0, 0});
  const Pose cleared = gripping.WithRight({0.03f, -0.27f, 0.02f}, {55, 0, 0});
  const Pose level = ShootingFromTheHip();
  // The draw event falls on the key where the hand is on the grip. The gun is level from 0.34, but
  // the shot waits until 0.42, so that it goes off from a steady hand. The end is the stance in
  // which DuelHit and DuelFall begin.
  return Keyed<Pose>({{0, Duelling()},
                      {0.12f, gripping, Ease::InQuad},
                      {0.22f, cleared, Ease::Linear},
                      {0.34f, level, Ease::OutBack},
                      {0.42f, level},
                      {0.49f, Kicked(level, Armament::Pistol), Ease::OutCubic},
                      {0.85f, level},
                      {1.1f, level}},
                     {{kDrawEvent, 0.12f}, {kFireEvent, 0.42f}});
}

Moves DuelHit(Armament) {
  const Pose start = ShootingFromTheHip();
  const Pose hunched = Clutching(start)
                           .Shifted({0, -0.04f, -0.1f})
                           .Bent({26, 12, -6}, 0.2f)
                           .WithRight({0.08f, -0.52f, 0.08f}, {65, 0, 0});
  // Does not return to its start: he stays doubled over, clutching himself.
  return Keyed<Pose>({{0, start},
                      {0.09f, Struck(start), Ease::OutCubic},
                      {0.5f, hunched},
                      {1.0f, hunched.Bent({-6, 0, 0})}});
}

Moves RideFall(Armament armament) {
  const Pose start = Mounted(1, armament);
  const Pose thrown = start.Bent({-42, 0, 0}, 0.6f).WithHands({0.3f, 0.35f, 0.15f}, {-70, 30, 0});
  Pose slumped = start.Bent({42, 10, -22}, 1.3f).WithHands({0.15f, -0.5f, 0.12f}, {75, 0, 0});
  slumped.hipsTurn.x = 30;
  // Thrown back first, then slumps forward and to one side; the last key leaves him slumped on the
  // horse.
  return Keyed<Pose>({{0, start},
                      {0.22f, thrown, Ease::OutQuad},
                      {0.65f, slumped, Ease::InQuad},
                      {0.78f, slumped.Bent({-9, 0, 0})},
                      {1, slumped}});
}

struct Recipe {
  std::string_view name;
  // A plain function pointer, so a row can hold a function or a lambda without captures, and the
  // table can be constexpr.
  Moves (*make)(Armament);
};

// In the order of Motion.
constexpr std::array<Recipe, kMotionCount> kRecipes{{
    {"Idle", Idle},
    {"Showcase", Showcase},
    {"Walk", Walk},
    {"Run", Run},
    {"Crouch", [](Armament held) { return Holding(Crouching(held), 1.8f); }},
    {"CoverLeft", [](Armament held) { return Holding(InCover(kLeft, held), 1.8f, 1.5f); }},
    {"CoverRight", [](Armament held) { return Holding(InCover(kRightSide, held), 1.8f, 1.5f); }},
    {"LeanLeft", [](Armament held) { return Holding(LeaningOut(kLeft, held), 2, 0.5f); }},
    {"LeanRight", [](Armament held) { return Holding(LeaningOut(kRightSide, held), 2, 0.5f); }},
    {"Aim", [](Armament held) { return Holding(StandingAim(held), 2, 0.6f); }},
    {"Cheer", Cheer},
    {"DuelStance", DuelStance},
    {"Ride", [](Armament held) { return Holding(Mounted(0, held), 2.4f); }},
    {"RideFast", [](Armament held) { return Galloping(Mounted(1, held)); }},
    {"RideAim", [](Armament held) { return Galloping(MountedAim(held)); }},
    {"PopUp", PopUp},
    {"Duck", Duck},
    {"Shoot", [](Armament held) { return Shooting(StandingAim(held), held); }},
    {"Reload", [](Armament held) { return Reloading(StandingAim(held), held); }},
    {"CrouchReload", [](Armament held) { return Reloading(Crouching(held), held); }},
    {"Throw", Throw},
    {"Hit", [](Armament held) { return Flinching(StandingAim(held)); }},
    {"CrouchHit", [](Armament held) { return Flinching(Crouching(held)); }},
    {"Die", [](Armament held) { return FallingBack(StandingAim(held)); }},
    {"DieForward", [](Armament held) { return FallingForward(StandingAim(held)); }},
    {"GetUp", GetUp},
    {"FanFire", FanFire},
    {"DuelDraw", DuelDraw},
    {"DuelHit", DuelHit},
    {"DuelFall", [](Armament) { return FallingForward(ShootingFromTheHip()); }},
    {"RideShoot", [](Armament held) { return Shooting(MountedAim(held), held); }},
    {"RideFall", RideFall},
}};

}  // namespace

ClipPtr FigureClip(Motion motion, Armament armament) {
  static std::map<std::pair<Motion, Armament>, ClipPtr> clips;
  ClipPtr& clip = clips[{motion, armament}];
  // The table must list its recipes in the order of Motion, for nothing else ties a motion to its
  // row; at() throws if the value lies outside it.
  const Recipe& recipe = kRecipes.at(static_cast<std::size_t>(motion));
  // Bakes on the first request for this pair. Motions that ignore the armament still get a clip
  // for each one asked for.
  if (!clip) clip = Bake(recipe.name, recipe.make(armament), HumanTracks(), WriteHumanKey);
  return clip;
}

/*
 * Makes the horse's animation clips from poses. Recipe picks the moves: idling and galloping are
 * cycles computed from a phase, while the falls go through timed key poses. Bake is given WriteKey
 * to turn poses into keys: body, neck, head and tail are written as set, and WriteLeg solves each
 * leg from where its hoof should be, so hooves can stay put while the body moves over them. A
 * finished clip is kept for the next request.
 */
#include <map>

#include "content/figures/Horse.h"
#include "content/figures/HorseSkeleton.h"
#include "content/figures/Keyframes.h"

namespace {

using namespace horse;

// Turns are Euler degrees, as for a human pose.
struct HorsePose {
  struct Hoof {
    Vec3 offset{0};  // from its place at rest
    float tip = 0;   // degrees that its toe points down

    auto Controls() { return std::tie(offset, tip); }
  };

  // Hangs the body 8 mm low, which brings a standing hoof that much nearer the top of its leg. A
  // pose that sets its own shift replaces this.
  Vec3 shift{0, -0.008f, 0};
  Vec3 turn{0};
  Vec3 neck{0};  // these three against the joint before
  Vec3 head{0};
  Vec3 tail{0};
  Hoof leftFore, rightFore, leftHind, rightHind;
  float carried = 0;  // 0 leaves the hooves on the ground; 1 takes them along with the body

  auto Controls() {
    return std::tie(shift, turn, neck, head, tail, leftFore, rightFore, leftHind, rightHind, carried);
  }
};

using Moves = Choreography<HorsePose>;

void WriteLeg(const HorsePose& pose, const HorsePose::Hoof& hoof, int root, std::vector<ClipTrack>& tracks) {
  // Solved in the space of the body at rest.
  const Quat toBody = glm::conjugate(FromEuler(pose.turn));
  const Vec3 centre = kJoints[kBody].position;
  const Vec3 top = kJoints[root].position;
  const Vec3 middle = kJoints[root + 1].position;
  const Vec3 foot = kJoints[root + 2].position;
  // At carried 0 the hoof's place on the ground has the body's shift and turn undone: with the
  // body 0.07 lower and unturned, the goal is 0.07 higher and the leg folds. At carried 1 the
  // place is used as it is and moves with the body.
  const Vec3 goal =
      Lerp(centre + toBody * (foot + hoof.offset - pose.shift - centre), foot + hoof.offset, pose.carried);

  const bool hind = root >= kLeftHind;
  // Lengths are differences in height, so a leg's joints must stand in a vertical line at rest.
  // The cross product gives the way the leg bends: forwards for a fore leg, backwards for a hind
  // one.
  const LimbTurns turns =
      SolveLimb(top, goal, top.y - middle.y, middle.y - foot.y,
                glm::cross(goal - top, hind ? -kRight : kRight), hind ? Hinge::Elbow : Hinge::Knee);
  tracks[root].rotations.push_back(turns.upper);
  // Turns are relative to the joint above, so the parent's is undone first. For the hoof this
  // cancels the leg and, at carried 0, the body's turn too, which leaves it level but for its tip.
  tracks[root + 1].rotations.push_back(glm::conjugate(turns.upper) * turns.lower);
  tracks[root + 2].rotations.push_back(
      glm::conjugate(turns.lower) * Slerp(toBody, kNoRotation, pose.carried) * AngleAxis(hoof.tip, kRight));
}

void WriteKey(const HorsePose& pose, std::vector<ClipTrack>& tracks) {
  // The body alone gets positions; the other joints only turn.
  tracks[kBody].positions.push_back(kJoints[kBody].position + pose.shift);
  tracks[kBody].rotations.push_back(FromEuler(pose.turn));
  tracks[kNeck].rotations.push_back(FromEuler(pose.neck));
  tracks[kHead].rotations.push_back(FromEuler(pose.head));
  tracks[kTail].rotations.push_back(FromEuler(pose.tail));
  WriteLeg(pose, pose.leftFore, kLeftFore, tracks);
  WriteLeg(pose, pose.rightFore, kRightFore, tracks);
  WriteLeg(pose, pose.leftHind, kLeftHind, tracks);
  WriteLeg(pose, pose.rightHind, kRightHind, tracks);
}

HorsePose Resting(float phase) {
  // Phase is multiplied by whole numbers, so the waves are back where they began when the cycle
  // restarts.
  return {.shift = {0.012f * Wave(phase), -0.016f + 0.005f * Wave(2 * phase), 0},
          .neck = {4 * Wave(phase), 7 * Wave(phase + 0.3f), 0},
          .head = {3 * Wave(2 * phase), 0, 0},
          .tail = {6, 0, 16 * Wave(3 * phase)},
          .leftFore = {{0, 0, 0.06f}},
          .leftHind = {{0, 0, -0.14f}},
          .rightHind = {{0, 0, -0.02f}}};
}

HorsePose::Hoof Beat(float phase, float lift, float ahead) {
  constexpr float kGround = 0.27f;
  // Half the ground covered while a hoof is down: 7 * 0.52 * 0.27 / 2 = 0.49 m. Moving back
  // through twice that in 0.14 s, it matches the gallop's speed and does not skate.
  const Stride stride{kGallopSpeed * kGallopSeconds * kGround / 2, kGround, lift};
  const Vec2 step = stride.At(phase);
  const float swing = stride.Swing(phase);
  // The square root moves the peak forward: the toe points down by the full 120 degrees at a
  // quarter of the swing and is level again at its end.
  return {{0, step.x, step.y + ahead}, 120 * std::sin(kPi * std::sqrt(swing))};
}

// The hind hooves land, then the fore ones, and then all four are off the ground. `steer` is -1 to 1.
HorsePose Galloping(float phase, float steer) {
  // Hind hooves are staggered by 0.11, and the fore ones follow the first by 0.32 and 0.44. The
  // last one lifts 0.44 + 0.27 = 0.71 after the first landing, which leaves 0.29 of a stride, 0.15
  // s, in the air.
  return {.shift = {0.12f * steer, -0.07f + 0.06f * Wave(phase + 0.4f), 0},
          .turn = {-6 * Wave(phase + 0.17f), 0, -11 * steer},
          .neck = {20 - 8 * Wave(phase + 0.25f), 16 * steer, 0},
          .head = {-26 + 5 * Wave(phase + 0.15f), 8 * steer, 0},
          .tail = {62 + 14 * Wave(phase - 0.3f), 0, 0},
          .leftFore = Beat(phase - 0.32f, 0.42f, 0.04f),
          .rightFore = Beat(phase - 0.44f, 0.42f, 0.04f),
          .leftHind = Beat(phase, 0.32f, -0.1f),
          .rightHind = Beat(phase - 0.11f, 0.32f, -0.1f)};
}

Moves Gallop(float steer) {
  return Cycle<HorsePose>(kGallopSeconds, [=](float phase) { return Galloping(phase, steer); });
}

// `side` is -1 to lie on the left flank and 1 on the right.
HorsePose Lying(float side, float ahead) {
  return {.shift = {0.35f * side, -0.83f, ahead},
          .turn = {0, 14 * side, -84 * side},
          .neck = {24, 9 * side, 0},
          .head = {-18, 0, 0},
          .tail = {30, 0, 14 * side},
          .leftFore = {{0.14f * side, 0.22f, 0.25f}, 50},
          .rightFore = {{0.14f * side, 0.3f, -0.08f}, 80},
          .leftHind = {{0.14f * side, 0.14f, -0.3f}, 50},
          .rightHind = {{0.14f * side, 0.2f, 0.12f}, 30},
          .carried = 1};
}

HorsePose Rebounding(HorsePose lying, float side) {
  lying.shift.y += 0.07f;
  // Rolls past flat, from 84 to 100 degrees. The side must be the one given to Lying, or the roll
  // goes the other way.
  lying.turn.z -= 16 * side;
  lying.neck.y -= 26 * side;
  return lying;
}

Moves FallForward() {
  const HorsePose::Hoof folded{{0, 0.55f, -0.22f}, 130};
  const HorsePose stumbling{.shift = {0, -0.42f, 0.6f},
                            .turn = {25, 0, 4},
                            .neck = {-18, 0, 0},
                            .head = {-25, 0, 0},
                            .tail = {85, 0, 0},
                            .leftFore = folded,
                            .rightFore = folded,
                            .leftHind = {{0, 0.05f, -0.1f}, 50},
                            .rightHind = {{0, 0.1f, 0.15f}, 40},
                            .carried = 1};
  HorsePose ploughing = stumbling;
  ploughing.shift = {-0.1f, -0.66f, 1.15f};
  ploughing.turn = {14, -8, 28};
  ploughing.neck.x = 15;
  ploughing.leftHind.offset.y = ploughing.rightHind.offset.y = 0.35f;
  const HorsePose down = Lying(-1, 1.5f);
  // The body gets 0.6, 1.15 and 1.5 m ahead in equal steps of 0.3 s, so it slows as it ploughs.
  // Carried goes from the gallop's 0 to 1 over the first step, which frees the hooves from the
  // ground.
  return Keyed<HorsePose>({{0, Galloping(0.4f, 0)},
                           {0.3f, stumbling, Ease::Linear},
                           {0.6f, ploughing, Ease::Linear},
                           {0.9f, down, Ease::Linear},
                           {1.08f, Rebounding(down, -1), Ease::OutQuad},
                           {1.45f, down}});
}

Moves FallSideways() {
  const HorsePose rearing{.shift = {0, 0.22f, 0.15f},
                          .turn = {-44, 0, 0},
                          .neck = {8, 0, 0},
                          .head = {-10, 14, 0},
                          .tail = {70, 0, 0},
                          .leftFore = {{0, 0.5f, 0.2f}, 90},
                          .rightFore = {{0, 0.42f, -0.05f}, 120},
                          .leftHind = {{0, 0.3f, -0.55f}, 44},
                          .rightHind = {{0, 0.34f, -0.6f}, 44},
                          .carried = 1};
  HorsePose tottering = rearing;
  tottering.shift.x = 0.12f;
  tottering.turn = {-40, 10, -16};
  // Exchanges the fore hooves' poses, so the legs paw the air in turn as it topples.
  std::swap(tottering.leftFore, tottering.rightFore);
  const HorsePose down = Lying(1, 0.3f);
  return Keyed<HorsePose>({{0, Galloping(0.1f, 0)},
                           {0.38f, rearing, Ease::OutQuad},
                           {0.65f, tottering},
                           {1.1f, down, Ease::InQuad},
                           {1.27f, Rebounding(down, 1), Ease::OutQuad},
                           {1.65f, down}});
}

std::pair<std::string_view, Moves> Recipe(HorseMotion motion) {
  switch (motion) {
    case HorseMotion::Gallop:
      return {"Gallop", Gallop(0)};
    case HorseMotion::GallopLeft:
      return {"GallopLeft", Gallop(-1)};
    case HorseMotion::GallopRight:
      return {"GallopRight", Gallop(1)};
    case HorseMotion::FallForward:
      return {"FallForward", FallForward()};
    case HorseMotion::FallSideways:
      return {"FallSideways", FallSideways()};
    case HorseMotion::Idle:
      break;
  }
  return {"Idle", Cycle<HorsePose>(4, Resting)};
}

}  // namespace

ClipPtr HorseClip(HorseMotion motion) {
  static std::map<HorseMotion, ClipPtr> clips;
  ClipPtr& clip = clips[motion];
  if (clip) return clip;
  const auto [name, moves] = Recipe(motion);
  return clip = Bake(name, moves, EmptyTracks(kJoints), WriteKey);
}

#pragma once

#include <tuple>
#include <vector>

#include "content/figures/Skeleton.h"
#include "platform/animation/AnimationClip.h"

// Where the left fist goes under a rifle's barrel, and how it is turned, in the space of the right socket.
inline const Vec3 kForegrip{-0.012f, -0.012f, 0.29f};
inline const Vec3 kForegripTurn{-20, 45, 70};

// The controls of a human figure. Every place and turn is in the figure's space; turns are Euler degrees,
// in which +X bows, +Y faces right and +Z leans left.
struct Pose {
  struct Hand {
    Vec3 reach;  // from the shoulder to the socket; the arm is straight at 0.58 m
    Vec3 aim;    // of the socket: at zero a gun points ahead, upright

    auto Controls() { return std::tie(reach, aim); }
  };
  struct Foot {
    Vec3 ankle;
    Vec3 turn{0};
    float splay = 0;  // degrees by which the knee points right of the hips

    auto Controls() { return std::tie(ankle, turn, splay); }
  };

  Vec3 hips{0, 0.885f, 0};
  Vec3 hipsTurn{0};
  Vec3 chestTurn{0};
  Vec3 headTurn{0};
  Hand left{{-0.08f, -0.55f, 0.05f}, {78, 0, 0}};
  Hand right{{0.08f, -0.55f, 0.05f}, {78, 0, 0}};
  Foot leftFoot{{-0.14f, 0.1f, 0}, {0, -12, 0}, -12};
  Foot rightFoot{{0.14f, 0.1f, 0}, {0, 12, 0}, 12};
  float support = 0;  // 1 puts the left hand at `supportAt` on the right hand's gun
  Vec3 supportAt = kForegrip;
  float twirl = 0;  // degrees that the right hand's gun is spun about the trigger finger

  auto Controls() {
    return std::tie(hips, hipsTurn, chestTurn, headTurn, left, right, leftFoot, rightFoot, support, supportAt,
                    twirl);
  }

  // Adds to the turns of the upper body, the head turning by `headShare` of it.
  Pose Bent(Vec3 degrees, float headShare = 1) const;
  // Moves the hips, and all above them; the feet stay.
  Pose Shifted(Vec3 offset) const;
  // The whole pose swung about the figure's Y axis.
  Pose Facing(float yaw) const;
  Pose WithRight(Vec3 reach, Vec3 aim) const;
  Pose WithLeft(Vec3 reach, Vec3 aim) const;
  // The right hand as given, and the left as its mirror image.
  Pose WithHands(Vec3 reach, Vec3 aim) const;
  Pose WithFeet(Foot newLeft, Foot newRight) const;
  Pose Looking(Vec3 turn) const;
  Pose Supporting(Vec3 at) const;
};

// The empty tracks of a human clip, and one more key for each of them.
std::vector<ClipTrack> HumanTracks();
void WriteHumanKey(const Pose& pose, std::vector<ClipTrack>& tracks);

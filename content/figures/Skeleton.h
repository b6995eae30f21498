#pragma once

#include <span>
#include <string_view>

#include "platform/math/Math.h"

// The joints of every human figure. At rest he stands at the origin, 1.8 m tall, facing +Z with his arms
// hanging, and no joint is turned: each limb runs down its bone's -Y.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Head,
  LeftUpperArm,
  LeftForearm,
  LeftHand,
  RightUpperArm,
  RightForearm,
  RightHand,
  LeftThigh,
  LeftShin,
  LeftFoot,
  RightThigh,
  RightShin,
  RightFoot,
};

inline constexpr int kBoneCount = 16;

constexpr int IndexOf(Bone bone) { return static_cast<int>(bone); }

// One joint of a skeleton at rest. A parent comes before its children.
struct RestJoint {
  std::string_view name;  // of its scene object, and of its track in a clip
  int parent;             // -1 for a child of the figure's own object
  Vec3 position;          // in the figure's space
};

// In the order of Bone, and named like it.
std::span<const RestJoint> HumanJoints();
inline Vec3 RestPosition(Bone bone) { return HumanJoints()[IndexOf(bone)].position; }

// A hand's socket lies in the fist. Its +Z runs along the fingers and its +Y towards the thumb.
inline const Vec3 kHandSocketOffset{0, -0.075f, 0};
inline const Vec3 kHandSocketTurn{90, 0, 0};
inline constexpr std::string_view kLeftHandSocket = "LeftHandSocket";
inline constexpr std::string_view kRightHandSocket = "RightHandSocket";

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

// One joint of a skeleton at rest. A parent comes before its children.
struct Joint {
  std::string_view name;  // of its scene object, and of its track in a clip
  int parent;             // -1 for a child of the figure's own object
  Vec3 position;          // in the figure's space
};

// In the order of Bone, and named like it.
std::span<const Joint> HumanJoints();

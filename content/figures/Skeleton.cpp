/*
 * Holds the single table of the human joints at rest, built on the first call and shared by later
 * ones.
 */
#include "content/figures/Skeleton.h"

#include <array>

std::span<const RestJoint> HumanJoints() {
  using enum Bone;
  // Rows must follow the order of Bone, because IndexOf and RestPosition use the enum value as the
  // row number. A missing row would still compile and shift or blank the others. Static storage
  // keeps the returned span valid.
  static const std::array<RestJoint, kBoneCount> joints{{
      {"Hips", -1, {0, 0.90f, 0}},
      {"Spine", IndexOf(Hips), {0, 1.00f, 0}},
      {"Chest", IndexOf(Spine), {0, 1.16f, 0}},
      {"Head", IndexOf(Chest), {0, 1.46f, 0}},
      {"LeftUpperArm", IndexOf(Chest), {-0.225f, 1.37f, 0}},
      {"LeftForearm", IndexOf(LeftUpperArm), {-0.225f, 1.10f, 0}},
      {"LeftHand", IndexOf(LeftForearm), {-0.225f, 0.86f, 0}},
      {"RightUpperArm", IndexOf(Chest), {0.225f, 1.37f, 0}},
      {"RightForearm", IndexOf(RightUpperArm), {0.225f, 1.10f, 0}},
      {"RightHand", IndexOf(RightForearm), {0.225f, 0.86f, 0}},
      {"LeftThigh", IndexOf(Hips), {-0.095f, 0.86f, 0}},
      {"LeftShin", IndexOf(LeftThigh), {-0.095f, 0.48f, 0}},
      {"LeftFoot", IndexOf(LeftShin), {-0.095f, 0.10f, 0}},
      {"RightThigh", IndexOf(Hips), {0.095f, 0.86f, 0}},
      {"RightShin", IndexOf(RightThigh), {0.095f, 0.48f, 0}},
      {"RightFoot", IndexOf(RightShin), {0.095f, 0.10f, 0}},
  }};
  return joints;
}

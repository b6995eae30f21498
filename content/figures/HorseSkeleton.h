/*
 * Lays out the horse's sixteen joints at rest as a flat table in the order of `Joint`, so that one
 * number serves both as a joint's row and as the parent link of its children.
 */
#pragma once

#include <array>

#include "content/figures/Skeleton.h"

namespace horse {

// Each leg has three joints in a row: its root, the knee or hock, and the hoof.
enum Joint {
  kBody,
  kNeck,
  kHead,
  kTail,
  kLeftFore,
  kRightFore = kLeftFore + 3,
  kLeftHind = kRightFore + 3,
  kRightHind = kLeftHind + 3
};

inline const std::array<RestJoint, 16> kJoints{{
    {"HorseBody", -1, {0, 1.13f, 0}},
    {"HorseNeck", kBody, {0, 1.22f, 0.56f}},
    {"HorseHead", kNeck, {0, 1.79f, 1.03f}},
    {"HorseTail", kBody, {0, 1.38f, -0.76f}},
    {"LeftForeleg", kBody, {-0.17f, 1.0f, 0.55f}},
    {"LeftKnee", kLeftFore, {-0.17f, 0.52f, 0.55f}},
    {"LeftForeHoof", kLeftFore + 1, {-0.17f, 0.15f, 0.55f}},
    {"RightForeleg", kBody, {0.17f, 1.0f, 0.55f}},
    {"RightKnee", kRightFore, {0.17f, 0.52f, 0.55f}},
    {"RightForeHoof", kRightFore + 1, {0.17f, 0.15f, 0.55f}},
    {"LeftHindLeg", kBody, {-0.18f, 1.1f, -0.52f}},
    {"LeftHock", kLeftHind, {-0.18f, 0.53f, -0.52f}},
    {"LeftHindHoof", kLeftHind + 1, {-0.18f, 0.12f, -0.52f}},
    {"RightHindLeg", kBody, {0.18f, 1.1f, -0.52f}},
    {"RightHock", kRightHind, {0.18f, 0.53f, -0.52f}},
    {"RightHindHoof", kRightHind + 1, {0.18f, 0.12f, -0.52f}},
}};

}  // namespace horse

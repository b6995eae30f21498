#pragma once

#include <array>

#include "content/figures/Skeleton.h"

// The first-person arms have no shoulders: each hand is placed freely, and its forearm trails out of the
// view.
namespace first_person {

enum Joint { kLeftHand, kLeftForearm, kRightHand, kRightForearm, kRightSocket };

// From the middle of the right fist, whose axes are those of the gun in it.
inline const Vec3 kWrist{0.014f, -0.026f, -0.078f};

inline const std::array<RestJoint, 5> kJoints{{
    {kLeftHandSocket, -1, {0, 0, 0}},
    {"LeftForearm", kLeftHand, {-kWrist.x, kWrist.y, kWrist.z}},
    {"RightHand", -1, {0, 0, 0}},
    {"RightForearm", kRightHand, kWrist},
    {kRightHandSocket, kRightHand, {0, 0, 0}},
}};

}  // namespace first_person

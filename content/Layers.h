// The layers that the game's objects lie on.
#pragma once

namespace layers {

inline constexpr int kGround = 6;  // all scenery that stops a bullet
inline constexpr int kPlayerBody = 10;
inline constexpr int kPreview = 11;  // the shops' models
inline constexpr int kFirstPerson = 12;

}  // namespace layers

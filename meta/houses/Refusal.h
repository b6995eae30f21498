// The flash by which a house's repair marker or key slot refuses a tap.
#pragma once

#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

inline constexpr Color kRefusalRed{1, 0, 0, 1};
// What such an image is tinted while it waits for a tap.
inline constexpr Color kWaitingYellow{1, 235.f / 255, 4.f / 255, 1};

// In place of any tint that is under way.
inline Tween Retint(UiImage& image, Color color, float seconds) {
  tween::KillAll(image);
  return tween::Tint(image, color, seconds);
}

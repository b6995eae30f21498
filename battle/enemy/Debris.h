// What an enemy drops lies about for a moment and then shrinks away.
#pragma once

#include "platform/tween/Tweens.h"

inline Tween ShrinkAwayLater(SceneObject& debris) {
  constexpr float kLingerSeconds = 2;
  constexpr float kShrinkSeconds = 0.5f;
  return tween::Scale(debris, 0.0f, kShrinkSeconds).Delayed(kLingerSeconds);
}

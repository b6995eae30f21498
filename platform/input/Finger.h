// One touch of the screen, from the frame it goes down to the frame it goes up. Positions are pixels from the
// window's bottom-left corner.
#pragma once

#include "platform/math/Math.h"

struct Finger {
  int id = 0;
  Vec2 position{0};
  Vec2 lastPosition{0};  // in the frame before
  Vec2 startPosition{0};
  float age = 0;          // real seconds
  bool wentDown = false;  // in this frame
  bool wentUp = false;    // in this frame, its last; never in the frame it went down
  bool beganOverInterface = false;
  // Lifted by the window losing the focus rather than by the player: it completes no tap, press or aim.
  bool cancelled = false;

  bool IsActive() const { return !wentUp; }
  Vec2 Movement() const { return position - lastPosition; }
};

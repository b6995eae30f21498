/*
 * Passes finger input on as events, through handlers that are registered with this component as
 * their owner on enabling and removed on disabling.
 */
#include "toolkit/touch/TouchInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Service.h"

void TouchInput::OnEnable() {
  auto& input = Service<Input>();
  input.FingerDown.Add(*this, [this](const Finger& finger) {
    Touching = true;
    TouchDownPoint({finger.position, 0});
  });
  input.FingerUpdate.Add(*this, [this](const Finger& finger) {
    // With two fingers down, lifting one stops the updates of both until a finger goes down again.
    if (finger.IsActive() && Touching) TouchUpdatePoint({finger.position, 0});
  });
  input.FingerUp.Add(*this, [this](const Finger& finger) {
    Touching = false;
    TouchUpPoint({finger.position, 0});
  });
  input.FingerTap.Add(*this, [this](const Finger& finger) { TouchFingerTabPoint({finger.position, 0}); });
  input.FingerSwipe.Add(*this, [this](const Finger& finger) { TouchFingerSwipePoint({finger.position, 0}); });
}

void TouchInput::OnDisable() {
  auto& input = Service<Input>();
  // Each event added to in `OnEnable` must be listed here, or its handler would outlast the
  // disabling.
  for (auto* event :
       {&input.FingerDown, &input.FingerUpdate, &input.FingerUp, &input.FingerTap, &input.FingerSwipe}) {
    event->Remove(*this);
  }
}

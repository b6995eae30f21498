// Relays a two-axis input as an event.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class InputConverter : public Component {
 public:
  void InputRotateConverter(Vec2 value) { Rotate(value); }

  Event<Vec2> Rotate;
};

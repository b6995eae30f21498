// Reads a handle's local position as axes from -1 to 1, like a lever or a joystick. It has no step of its
// own.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

namespace KRV_Tools::Inputs {

class KRV_InputController : public Component {
 public:
  // Which events to raise.
  bool X = false;
  bool Y = false;
  bool Z = false;
  bool XYZ = false;
  // The local positions that read as -1 and as 1.
  Vec2 MaxMinX{0};
  Vec2 MaxMinY{0};
  Vec2 MaxMinZ{0};
  KRVEventFloat XInput;
  KRVEventFloat YInput;
  KRVEventFloat ZInput;
  KRVEventVector3 XYZInput;

  void UpdateThis();

 private:
  Vec3 Axes() const;
};

}  // namespace KRV_Tools::Inputs

using KRV_Tools::Inputs::KRV_InputController;

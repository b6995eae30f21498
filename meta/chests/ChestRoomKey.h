// A key that hangs in a level, to be shot for the chest room.
#pragma once

#include "platform/scene/Component.h"

class ChestRoomKey : public Component {
 public:
  void KeyShot();
};

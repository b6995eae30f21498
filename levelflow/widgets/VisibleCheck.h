#pragma once

#include "platform/scene/Component.h"

// For debugging: logs when the renderer on its object comes into any camera's view, and when it leaves.
class VisibleCheck : public Component {
 private:
  void OnLateFrame() override;

  bool _visible = false;
};

#pragma once

#include "platform/scene/Component.h"

// The character screen's detail view.
class CharacterSettings : public Component {
 public:
  void UpgradeScreenForFailSet();
};

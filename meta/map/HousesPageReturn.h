// Opens the houses page as the level scene starts, when the player has come back from a house that he had
// entered from that page.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class HousesPageReturn : public Component {
 public:
  // Wired to what a tap on the houses tab does, but for its click.
  Event<> OpenHousesPage;

 private:
  void OnStart() override;
};

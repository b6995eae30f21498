// The object templates of the character screen and its hat menu, as a section of the catalog.
#pragma once

#include "platform/scene/ObjectTemplate.h"

class Catalog;

struct WardrobeTemplates {
  // Before the hat list scales it up.
  static constexpr Vec2 kHatButtonSize{198, 236};

  explicit WardrobeTemplates(const Catalog& catalog);

  Ref<ObjectTemplate> characterButton, pip;
  Ref<ObjectTemplate> deadEyeBadge, damageBadge, healthBadge, reloadBadge;
  Ref<ObjectTemplate> skillWindow, infoWindow;
  Ref<ObjectTemplate> hatButton;
};

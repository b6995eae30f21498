#pragma once

#include "platform/scene/Ref.h"

class Catalog;
class ObjectTemplate;

// The chest room's window, as a section of the catalog.
struct ChestRoomScreen {
  explicit ChestRoomScreen(const Catalog& catalog);

  Ref<ObjectTemplate> chest;
  Ref<ObjectTemplate> prizeWindow;
  Ref<ObjectTemplate> room;
};

// The few assets through which the parts of every scene find each other, as a section of the catalog.
#pragma once

#include "platform/scene/Ref.h"

class Catalog;
class KRV_Diffuculty;
class KRV_EventManager;
class KRV_PoolerManagerCenter;

struct SharedAssets {
  explicit SharedAssets(const Catalog&);

  Ref<KRV_EventManager> eventBus;
  Ref<KRV_PoolerManagerCenter> pool;
  Ref<KRV_Diffuculty> difficulty;
};

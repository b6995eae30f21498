/*
 * Creates the shared event bus, object pool and difficulty assets, then gives the bus one entry
 * for each event name in the list, the names it starts out with.
 */
#include "content/tables/SharedAssets.h"

#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

SharedAssets::SharedAssets(const Catalog&)
    : eventBus(CreateAsset<KRV_EventManager>("EventBus")),
      pool(CreateAsset<KRV_PoolerManagerCenter>("Pool")),
      difficulty(CreateAsset<KRV_Diffuculty>("Difficulty")) {
  for (const char* name : {"Fire", "FirstBulletFired", "SlowMotionBulletStart", "PlayerDead", "Revive"}) {
    eventBus->Events.push_back({.EventName = name});
  }
}

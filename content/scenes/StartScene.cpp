#include "content/scenes/StartScene.h"

#include "content/scenes/SceneFrame.h"
#include "content/tables/SharedAssets.h"
#include "core/flow/SaveLoadManager.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace {

void AddLastingObjects(const Catalog& catalog) {
  CreateObject("Pool").Add<KRV_ObjectPooler>().PoolerManagerCenter = catalog.Get<SharedAssets>().pool;
}

}  // namespace

void BuildStartScene(const Catalog& catalog) {
  const SceneFrame frame{catalog};
  AddLastingObjects(catalog);

  auto& saves = frame.Manager<SaveLoadManager>();
  saves.SaveInStart = false;
  saves.LoadingScreen->SetActive(true);
  saves.Object().Add<StartEvent>().StartEvents.Wire(saves, &SaveLoadManager::CheckRemoteConfigAndGoNext);
}

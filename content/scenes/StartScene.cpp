/*
 * Builds the opening scene on a SceneFrame of its own. The pool, the remote settings, the
 * notifications and the ad card go on objects outside the frame, and then the frame's save manager
 * is wired to start the check of the remote settings.
 */
#include "content/scenes/StartScene.h"

#include "content/quests/QuestBook.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/AdCard.h"
#include "content/tables/SharedAssets.h"
#include "content/wardrobe/HatRack.h"
#include "content/weapons/Armory.h"
#include "core/ads/BannerLoad.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/timers/NotificationHandler.h"
#include "levelflow/widgets/LocalizationManager.h"
#include "platform/text/Translations.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

namespace {

void AddRemoteSettings(const Catalog& catalog) {
  auto& remote = CreateObject("RemoteSettings").Add<OstraRemoteConfigManager>();
  remote._weaponDataCenter = catalog.Get<Armory>().weapons;
  remote._hats = catalog.Get<HatRack>().hats;
  remote.dailyQuestRewards = catalog.Get<QuestBook>().quests;

  remote._DefaultLocalization = CreateObject("Texts");
  auto& texts = remote._DefaultLocalization->Add<LocalizationManager>();
  // Each entry pairs a file's name with its whole text, read here while the scene is built.
  for (const std::string& file : Translations::Files())
    texts.languageFiles.push_back({file, ReadAsset(file)});
}

void AddLastingObjects(const Catalog& catalog) {
  CreateObject("Pool").Add<KRV_ObjectPooler>().PoolerManagerCenter = catalog.Get<SharedAssets>().pool;
  AddRemoteSettings(catalog);
  CreateObject("Notifications").Add<NotificationHandler>();
  AddAdCard();
}

}  // namespace

void BuildStartScene(const Catalog& catalog) {
  const SceneFrame frame{catalog};
  AddLastingObjects(catalog);

  auto& saves = frame.Manager<SaveLoadManager>();
  saves.SaveInStart = false;
  // LoadingScreen is dereferenced, so the frame has to be complete by now.
  saves.LoadingScreen->SetActive(true);
  // The banner waits for the success event, while the check itself is started by the StartEvent
  // below.
  saves.RemoteConfigSuccessEvent.Wire(frame.Manager<BannerLoad>(), &BannerLoad::LoadBanner);
  saves.Object().Add<StartEvent>().StartEvents.Wire(saves, &SaveLoadManager::CheckRemoteConfigAndGoNext);
}

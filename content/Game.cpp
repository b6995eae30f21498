#include "content/Game.h"

#include "content/Catalog.h"
#include "content/scenes/BuildOrder.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/Preferences.h"

void LaunchGame(std::shared_ptr<PreferenceStore> store, const std::string& remoteSettingsFile) {
  Preferences::UseStore(std::move(store));
  RemoteSettings::FetchFromFile(remoteSettingsFile);
  Service<Catalog>().Get<BuildOrder>();
  Service<Scenes>().Load(kStartScene);
}

#include "content/Game.h"

#include "content/Catalog.h"
#include "content/scenes/BuildOrder.h"
#include "core/analytics/OstraAnalytics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

void LaunchGame(std::shared_ptr<PreferenceStore> store) {
  Preferences::UseStore(std::move(store));
  OstraAnalytics::RuntimeLoaded();
  Service<Catalog>().Get<BuildOrder>();
  Service<Scenes>().Load(kStartScene);
}

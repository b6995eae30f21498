/*
 * Puts the preference store in place before anything else, so that the later steps find it, and
 * ends by asking for the start scene.
 */
#include "content/Game.h"

#include "content/Catalog.h"
#include "content/scenes/BuildOrder.h"
#include "core/analytics/OstraAnalytics.h"
#include "meta/race/TimeRaceManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

void LaunchGame(std::shared_ptr<PreferenceStore> store) {
  Preferences::UseStore(std::move(store));
  OstraAnalytics::RuntimeLoaded();
  OstraGames::Internal::MetaSystems::TimeRaceManager::RegisterPackage();
  // Asked for just to have the section built before the load below.
  Service<Catalog>().Get<BuildOrder>();
  Service<Scenes>().Load(kStartScene);
}

/*
 * Takes BackToHousesPage and clears it, so one return opens the page once.
 */
#include "meta/map/HousesPageReturn.h"

#include <utility>

#include "core/remote/OstraRemoteConfigManager.h"

void HousesPageReturn::OnStart() {
  if (std::exchange(Remote().BackToHousesPage, false)) OpenHousesPage();
}

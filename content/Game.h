// Starts Dustvane Cowboy in the current runtime, for the app, the playtest and the tests alike.
#pragma once

#include <memory>
#include <string>

class PreferenceStore;

// The start scene loads at the end of the next frame. `remoteSettingsFile` may be missing.
void LaunchGame(std::shared_ptr<PreferenceStore> store, const std::string& remoteSettingsFile);

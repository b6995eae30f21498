// Starts Dustvane Cowboy in the current runtime, for the app, the playtest and the tests alike.
#pragma once

#include <memory>

class PreferenceStore;

// The start scene loads at the end of the next frame. The caller gives the remote-settings service its
// source.
void LaunchGame(std::shared_ptr<PreferenceStore> store);

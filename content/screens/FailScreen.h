// The fail screen: revive while its countdown runs, skip the level, or start again.
#pragma once

#include <string_view>

class SceneFrame;

// The child of the fail screen that holds all of it but its dimmer and banner.
inline constexpr std::string_view kFailScreenBody = "Body";

void AddFailScreen(const SceneFrame& frame);

#pragma once

#include <string_view>

#include "platform/render/Lighting.h"

class SceneObject;

// A time of day.
struct Daylight {
  std::string_view name;
  Air air;
  Color sunColor;
  float sunHeight = 35;  // degrees above the horizon
  // Degrees to the right of the way the player faces. The sun stays behind the player, so that it
  // lights the enemies' faces.
  float sunBearing = -152;
  Color clouds = Color::Hex(0xFFF8EC);
  bool lampsLit = false;
  bool starry = false;
};

// Null for an unknown name.
const Daylight* FindDaylight(std::string_view name);

// Adds the sun, the air and the clouds for a player who mostly faces `yaw`.
void BuildDaylight(SceneObject& parent, const Daylight& daylight, float yaw);

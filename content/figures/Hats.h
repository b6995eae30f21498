#pragma once

#include <string_view>

#include "platform/render/Mesh.h"

// Every hat, from the plainest to the grandest.
enum class Hat {
  Cattleman,
  Straw,
  Bowler,
  Gambler,
  Outlaw,
  Kepi,
  Prospector,
  Sombrero,
  Coonskin,
  Cavalry,
  Rodeo,
  TopHat,
  Ranger,
  Preacher,
  Sheriff,
  TenGallon,
  Showgirl,
  Mariachi,
  Longhorn,
  Reaper,
  Golden,
};

inline constexpr int kHatCount = 21;

// The title shown to the player, such as "Ten Gallon".
std::string_view HatTitle(Hat hat);

// Fits a figure's hat socket as it is: no offset, no turn, scale 1. About 0.6 m across, facing +Z.
MeshPtr HatMesh(Hat hat);

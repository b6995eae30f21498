#pragma once

#include "platform/render/Mesh.h"

// What hangs in the sky. These ignore the light; a material gives them the colour of the hour.
namespace sky {

inline constexpr int kCloudLooks = 4;

// About 100 m wide, and seen from -Z.
MeshPtr Cloud(int look);
// A dome of them, far beyond the land.
MeshPtr Stars();

}  // namespace sky

// The animator graphs of the player's body and of his first-person arms.
#pragma once

#include "content/figures/FigureClips.h"
#include "platform/animation/AnimatorGraph.h"

// Floats "Move"; booleans "Cover", "SneakyLeft", "SneakyRight", "Reloading", "Won"; triggers "Reload",
// "Dead", "Revive", "DeadEye". The volley lasts while the boolean "Volley" is set.
AnimatorGraphPtr WalkerGraph(Armament armament);
AnimatorGraphPtr RiderGraph(Armament armament);

// Booleans "PistolStart", "RiffleStart", "Dynamite"; triggers "Shot", "Reload", "Throw".
AnimatorGraphPtr ArmsGraph(Armament armament);

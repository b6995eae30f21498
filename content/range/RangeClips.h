// How the shooting range's arms and guns move, in the form that each of the two builds takes.
#pragma once

#include <vector>

#include "battle/sample/GunControlLegacy.h"
#include "content/figures/FigureClips.h"
#include "platform/animation/AnimatorGraph.h"

GunAnimations NamedClipsFor(Armament armament);
// The clips that the arms' deck, and a gun's own, must know by name.
std::vector<ClipPtr> ArmsClipsOf(const GunAnimations& clips);
std::vector<ClipPtr> GunClipsOf(const GunAnimations& clips);

AnimatorGraphPtr RangeArmsGraph(Armament armament);
AnimatorGraphPtr RangeGunGraph();

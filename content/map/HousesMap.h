// The map at the top of the houses page.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class HouseButton;
class SceneFrame;
class SceneObject;

// Twelve regions from west to east along the road of the level run; the houses stand in the regions
// of the chapters in which they open.
inline constexpr int kMapRegions = 12;

void AddHousesMap(const SceneFrame& frame, SceneObject& page, const std::vector<Ref<HouseButton>>& cards);

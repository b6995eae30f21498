// The country under the trail map: a valley that winds with the trail between hills and mesas, with a
// landmark beside each stop from the land where its level is fought, and the plants of that land around.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace trail {

// The areas follow each other away from the camera, twelve stops each, one for each level scene.
inline constexpr int kAreas = 3;
inline constexpr int kStopsInArea = 12;
inline constexpr float kAreaPitch = 33;    // metres from one area's middle to the next
inline constexpr float kStopHeight = 1;    // of a stop's middle over its area's origin
inline constexpr float kGroundTop = 0.3f;  // the valley floor, on which the trail runs

// Where the stop stands in its area.
Vec3 StopPlace(int stopInArea);

struct AreaLand {
  MeshPtr ground;  // with the rest of the trail marked on it
  // Landmarks, plants and mesas, in pieces along the area, so that a piece out of view is not drawn.
  std::vector<MeshPtr> scenery;
};

// One for each area, made on first use. The pieces lie in their area's own space.
const std::vector<AreaLand>& TrailLand();
// Whether a boss waits at that stop, counted from 0.
bool IsBossStop(int stop);

}  // namespace trail

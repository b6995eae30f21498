// Turns solids into a mesh of walkable polygons.
#pragma once

#include <memory>
#include <span>

#include "platform/navigation/WalkableGround.h"

// None when nothing inside the bounds is walkable.
std::unique_ptr<dtNavMesh> BakePolygons(std::span<const Solid> solids, const Bounds& bounds,
                                        const Walker& walker);

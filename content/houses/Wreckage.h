// The broken look of a house's object: the same model, sagging and weathered, with holes in its upper parts
// and its boards strewn about its foot.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/Mesh.h"

// Of a prop, the same for the same seed.
MeshPtr WreckedMesh(std::string_view model, std::uint32_t seed);

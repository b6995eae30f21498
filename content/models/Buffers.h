// The sprung buffers at the ends of a railway car: a round head on a stem, held out by a coil spring.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Mesh.h"

namespace buffers {

// Metres from the car's end to the face of the head, at rest and pressed home.
inline constexpr float kOut = 0.26f;
inline constexpr float kHome = 0.12f;
inline constexpr float kHeadRadius = 0.17f;

// Its face at z = 0 looks along +Z; the stem runs back along -Z, into the coil.
MeshPtr Head();
// One metre long, from z = 0 along +Z; scaled along Z to the spring's length.
MeshPtr Coil();
// One turn of the wire and its gap, repeating along the coil.
BitmapPtr CoilTexture();

}  // namespace buffers

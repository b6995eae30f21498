#pragma once

#include "platform/render/Mesh.h"

// The small things that are shot, thrown or collected. Each mesh is made on first use and shared.
namespace items {

inline constexpr float kBarrelRadius = 0.4f;
inline constexpr float kBarrelHeight = 1.1f;
inline constexpr float kBottleRadius = 0.11f;
inline constexpr float kBottleHeight = 0.56f;  // larger than life, to be hit across a street
inline constexpr int kBottleLooks = 5;
inline constexpr Vec3 kDynamiteFuseTip{0.04f, 0.23f, 0};

// These stand on the origin. The barrel's label shows all the way round.
MeshPtr RedBarrel();
MeshPtr Bottle(int look);

// These are centred on the origin and upright: three bound sticks 0.28 m long, and a key 0.7 m long.
MeshPtr Dynamite();
MeshPtr Key();

}  // namespace items

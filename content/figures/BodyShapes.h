// The parts of a human figure's mesh, each in the skeleton's rest pose and bound to its bones.
#pragma once

#include "content/figures/Loft.h"
#include "content/figures/Outfit.h"
#include "content/figures/Skeleton.h"

// Stand-ins for a bone on faces that stretch between several: each corner follows the bone nearest to it.
inline constexpr int kTrunkBones = -1;  // hips, spine or chest
inline constexpr int kSkirtBones = -2;  // hips or a thigh

// Heads and hats are modelled at life size about the head joint, and worn this much larger.
inline constexpr float kHeadScale = 1.1f;
inline constexpr float kHatBandHeight = 0.25f;  // above the head joint, before that scaling

// The trunk's slice at a height from the hips to the neck, grown by `slack` all round.
Girth TrunkAt(Outfit::Frame frame, float y, float slack = 0);

Shape HeadShape(const Outfit& outfit);
Shape TrunkShape(const Outfit& outfit);
Shape LimbShapes(const Outfit& outfit);
// Everything worn over the shirt.
Shape ClothesShape(const Outfit& outfit);

// Made on first use and shared.
MeshPtr BodyMesh(Look look);
MeshPtr GunBeltMesh();

// Builds everything that the player fights in a level, and the order in which he fights it.
#pragma once

class SceneFrame;
struct LevelDescription;
struct PlayerRig;
struct Scenery;

void BuildOpposition(const SceneFrame& frame, const LevelDescription& level, const Scenery& scenery,
                     const PlayerRig& rig);

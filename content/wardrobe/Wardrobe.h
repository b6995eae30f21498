// Who the player is and what he wears: the character manager, the hat list, and the bodies and hats of his
// figure in the level and of the one that the character screen shows.
#pragma once

class SceneFrame;
struct PlayerRig;

// Every scene with a player needs it, straight after his rig.
void AddWardrobe(const SceneFrame& frame, const PlayerRig& rig);

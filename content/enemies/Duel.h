#pragma once

class SceneFrame;
struct FightDescription;
struct PlayerRig;

// Makes the level a quick-draw duel between the player, on the fight's seat, and its only enemy.
void BuildDuel(const SceneFrame& frame, const FightDescription& fight, const PlayerRig& rig);

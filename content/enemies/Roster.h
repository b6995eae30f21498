#pragma once

class EnemyLevelManager;
class SceneFrame;

// Wires the frame's roster to its peers, and adds the effects and overlays of a battle. What starts the win
// sequence is left to the caller. Call it after the player has been built.
EnemyLevelManager& SetUpRoster(const SceneFrame& frame);

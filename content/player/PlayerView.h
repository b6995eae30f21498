// Builds what the player sees through: the main camera, the camera that follows him between covers, his
// first-person arms, and the kick and sway of his gun.
#pragma once

class PlayerController;
class SceneFrame;

void AddPlayerView(const SceneFrame& frame, PlayerController& player, float eyeHeight);

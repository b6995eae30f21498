// Builds what answers the player's shots: the flash, the tracer, the impacts and their sounds.
#pragma once

class PlayerController;
class SceneFrame;

void AddShotEffects(const SceneFrame& frame, PlayerController& player);

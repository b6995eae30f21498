// Tells the player when the save could not be read, or cannot be written.
#pragma once

class SceneFrame;

void AddSaveTroubleNotice(const SceneFrame& frame);

// The fail screen: revive while its countdown runs, skip the level, or start again.
#pragma once

class SceneFrame;

void AddFailScreen(const SceneFrame& frame);

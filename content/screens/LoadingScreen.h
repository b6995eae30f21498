// The title picture with the loading bar, which covers the start scene and every scene change.
#pragma once

class SceneFrame;

// It starts hidden.
void AddLoadingScreen(const SceneFrame& frame);

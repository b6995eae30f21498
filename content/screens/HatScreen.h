// The second win screen, with the hat that fills up win by win, and the windows in which it is claimed.
#pragma once

class SceneFrame;
class SceneObject;

void AddHatScreen(const SceneFrame& frame, SceneObject& winScreen);

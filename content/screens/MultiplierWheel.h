// The win screen's multiplier dial with its swinging arrow, and the video button that stops it.
#pragma once

class SceneFrame;
class SceneObject;

void AddMultiplierWheel(const SceneFrame& frame, SceneObject& parent);

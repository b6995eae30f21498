// The gear in the top left corner, and the four switches that it unfolds.
#pragma once

class SceneFrame;
class SceneObject;

void AddSettingsPanel(const SceneFrame& frame, SceneObject& parent);

// Builds what the boosters need in a level: the dynamite, the heal effect, the dead-eye volley, and their
// buttons.
#pragma once

#include <string>

class PlayerController;
class SceneFrame;
class SceneObject;

void AddBoosterGear(const SceneFrame& frame, PlayerController& player);

// For a booster's `BoosterButton` template. `icon` is one of assets/icons.
void BuildBoosterButton(SceneObject& button, const std::string& icon);

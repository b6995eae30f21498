// Builds what lies over the view while the player aims: the crosshairs and the scope, the exposure ring with
// its warning, and the marks of hits given and taken.
#pragma once

class PlayerController;
class SceneObject;

void AddSights(SceneObject& screen, PlayerController& player);

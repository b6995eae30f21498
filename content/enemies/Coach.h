#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class PlayerController;
class SceneObject;

// For as long as `host` is active and a bottle stands, a hand shows the next part of the gesture: press the
// focus button, drag towards the ringed bottle, let go.
void AddCoach(SceneObject& host, PlayerController& player, std::vector<Ref<SceneObject>> bottles);

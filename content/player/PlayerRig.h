// Builds the player's side of a level: his figure, the main camera with the first-person view, the covers,
// the in-level interface and the weapons in his hands.
#pragma once

#include <vector>

#include "content/figures/Figure.h"

class PlayerController;
class SceneFrame;
struct LevelDescription;

struct PlayerRig {
  Ref<PlayerController> controller;
  // A bare skeleton, for the characters' bodies and the hat.
  Figure figure;
  // One for each fight: what MoveAnotherPoint takes.
  std::vector<Ref<SceneObject>> coverTargets;
  Ref<SceneObject> inGame;         // the in-level interface, hidden until the battle begins
  Ref<SceneObject> inGameButtons;  // its buttons
};

// Call it before any builder that asks the frame for the PlayerController.
PlayerRig BuildPlayerRig(const SceneFrame& frame, const LevelDescription& level);

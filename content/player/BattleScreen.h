// Builds the in-level interface: the sights, the player's gauges, the kill count and the buttons.
#pragma once

class PlayerController;
class SceneFrame;
class SceneObject;
struct LevelDescription;

struct BattleScreen {
  SceneObject& root;  // hidden until the battle begins
  SceneObject& buttons;
};

BattleScreen AddBattleScreen(const SceneFrame& frame, PlayerController& player,
                             const LevelDescription& level);

// The base of tests that sit in a level's first cover and shoot from it.
#pragma once

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "tests/game/GameTest.h"

class Collider;
class EnemyController;

class FightTest : public GameTest {
 protected:
  static constexpr int kStreetLevel = 2;
  static constexpr int kRifleLevel = 3;

  // Launches the game at that level; the two are then in `player` and `roster`.
  void OpenLevel(int level);
  // Starts the battle and waits until he has settled into the first cover.
  void TakeCover();
  void EnterLevel(int level) {
    OpenLevel(level);
    TakeCover();
  }

  // Leaves the finger down.
  void PressFocusButton();
  // One whole gesture, high over everybody's heads.
  void ShootAtTheSky();
  // Waits until an enemy shows that part of himself, and makes one gesture at it.
  enum class Part { Head, Body };
  EnemyController& ShootAtEnemy(Part part);

  Ref<PlayerController> player;
  Ref<EnemyLevelManager> roster;
};

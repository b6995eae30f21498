// The moments of a level's course, for features to wire themselves to in any order:
//
//   frame.Manager<Moments>().levelWon.Wire(race, &Race::CountWin);
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class Moments : public Component {
 public:
  // The home screen is gone and the battle begins.
  Event<> levelStarted;
  // As the first win screen opens, while the level number is still that of the level just won.
  Event<> levelWon;
  // The reward is paid, and the hat bar is about to move.
  Event<> secondWinScreen;
  // At once; the fail screen follows a moment later.
  Event<> failed;
  Event<> revived;
};

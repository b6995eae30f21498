/*
 * Handles the race panel in two steps: one call opens it from the left column, and later calls,
 * finding its sheet shown, claim or continue.
 */
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

bool RunTimeRace(Bot& bot) {
  if (Sight::Shown("RacePanel/Sheet")) {
    if (Sight::Pressable("RacePanel/Claims/Claim") && bot.WatchVideo("RacePanel/Claims/ClaimDouble"))
      return true;
    return bot.Press({"RacePanel/Claims/Claim", "RacePanel/Ready/Continue"});
  }
  // A look at the standings, once a level.
  if (Sight::Pressable("LeftColumn/Race") && bot.FirstTimeInScene("race standings"))
    return bot.Press({"LeftColumn/Race"});
  return false;
}

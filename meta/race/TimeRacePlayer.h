// A participant of the time race: a rival who wins a level every few minutes, or the player himself.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace OstraGames::Internal::MetaSystems {

// Saved by name.
enum class TimeRaceState { None, Waiting, Ready, Ongoing, Won, Lost };

struct TimeRacePlayer {
  std::string Name;
  int MinutesPerLevel = 0;  // 0 for the local player
  int LevelsCompleted = 0;
  bool IsLocalPlayer = false;
};

// The engine and the panel's rows share one record for each participant.
using TimeRacePlayers = std::vector<std::shared_ptr<TimeRacePlayer>>;

}  // namespace OstraGames::Internal::MetaSystems

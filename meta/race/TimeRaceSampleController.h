// A plain driver of the time race for a scene of its own: it runs the race on the values set on the race's
// component, shows the race level in a text, pays into the publisher's wallet and can start everything over.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiText;

namespace OstraGames::Internal::MetaSystems {

class TimeRaceManager;

class TimeRaceSampleController : public Component {
 public:
  // The same counter as the game's driver.
  static int CurrentLevel();

  void OnLevelStart();
  void CompleteLevel();
  void ResetData();

  Ref<TimeRaceManager> _manager;
  Ref<UiText> _levelText;  // "Level {0}"
  std::string _currency = "Coins";

 private:
  void OnStart() override;
  void ShowLevel() const;
};

}  // namespace OstraGames::Internal::MetaSystems

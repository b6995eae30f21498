// The race's panel: the ranked rows, the time left and, by the race's state, what to do next. It also owns
// the race button on the home screen and the progress shown at the end of a won level.
#pragma once

#include <vector>

#include "meta/race/TimeRacePlayer.h"
#include "platform/scene/Component.h"

class ObjectTemplate;
class UiText;

namespace OstraGames::Internal::MetaSystems {

class UI_TimeRacePlayer;

class UI_TimeRacePanel : public Component {
 public:
  void ShowButton(bool show);
  void ShowPanel(bool show);
  // Seconds. Never less than nothing left.
  void UpdateTimer(int maxSeconds, int currentSeconds);
  void SetPanelState(TimeRaceState state, const TimeRacePlayers& players, int totalLevels);
  // Puts the rows in the players' order.
  void RearrangePlayers(const TimeRacePlayers& players);
  void SetPlayerProgress(const TimeRacePlayer& player, int levelsCompleted, float oldProgress,
                         float newProgress);
  void ShowEndLevelProgress(int levelsCompleted, float oldProgress, float newProgress, int rank);
  void SetPlayerReward(int reward);

  Ref<SceneObject> _openButton, _panel;
  // Plays the tween on its object, if it has one, whenever it is shown.
  Ref<UI_TimeRacePlayer> _endLevelProgress;
  std::vector<Ref<SceneObject>> _objectsToShowOnRaceReady, _objectsToShowOnRaceWon, _objectsToShowOnRaceLost;
  Ref<UiText> _rewardText;
  Ref<SceneObject> _doubleClaimButton;  // optional; shown only for a prize worth doubling
  Ref<UiText> _beatLevelsText;          // its own text is the format, with {0} for the levels to win
  Ref<UiText> _timerText;
  Ref<SceneObject> _playersContainer;
  Ref<ObjectTemplate> _playerPrefab;  // holds a UI_TimeRacePlayer
  std::vector<Ref<UI_TimeRacePlayer>> _uiPlayers;
  int _totalLevels = 0;

 private:
  void OnWake() override;

  UI_TimeRacePlayer* RowOf(const TimeRacePlayer& player) const;
};

}  // namespace OstraGames::Internal::MetaSystems

// The time race: from a given race level on, a race against a few named rivals is offered. Once the player
// accepts, he has a fixed number of minutes of clock time to win a fixed number of levels, while each rival
// wins a level every few minutes. At the end he is paid by his rank. All of it is kept in the preferences,
// and the race goes on counting while the game is closed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/race/TimeRacePlayer.h"
#include "platform/scene/Component.h"
#include "platform/services/AnalyticsService.h"

namespace OstraGames::Internal::MetaSystems {

class UI_TimeRacePanel;

namespace TimeRaceKeys {
inline constexpr char kState[] = "TimeRace_State";
inline constexpr char kTimeElapsed[] = "TimeRace_TimeElapsedInSeconds";
inline constexpr char kLastSavedTime[] = "TimeRace_LastSavedTime";  // local text
inline constexpr char kNextRaceAtLevel[] = "TimeRace_NextRaceAtLevel";
// Followed by the rank, from 0.
inline constexpr char kPlayerName[] = "TimeRace_PlayerName_";
inline constexpr char kPlayerMinutesPerLevel[] = "TimeRace_PlayerMinutesPerLevel_";
inline constexpr char kPlayerLevelsCompleted[] = "TimeRace_PlayerLevelsCompleted_";
// "Won" or "Lost" from the moment a result is shown until its prize is claimed, so that a game closed over
// the panel shows it again at the next start rather than losing the prize.
inline constexpr char kResultToClaim[] = "TimeRace_ResultToClaim";
}  // namespace TimeRaceKeys

class TimeRaceManager : public Component {
 public:
  static constexpr FeaturePackage kPackage{"OstraGames.MetaSystems.TimeRace", "Time Race", "TimeRace", "1"};
  // Once for each launch.
  static void RegisterPackage();

  Ref<UI_TimeRacePanel> _timeRaceUI;
  bool _raceEnabled = false;
  int _startAtLevel = 7;
  int _levelsInterval = 1;  // race levels from the end of one race to the next offer
  int _totalMinutes = 20;
  int _totalLevels = 20;                    // to win
  std::vector<int> _rewards;                // by rank, the first place first
  std::string _playerName = "Player Name";  // the local player is found by it
  std::vector<std::string> _opponentsNames;
  std::vector<int> _opponentsMinutesPerLevel;  // one for each rival
  TimeRacePlayers _players;                    // in ranking order
  std::function<void()> _onPanelDismissed;
  int _currentLevel = 0;  // the race level last reported

  void Init(bool enabled, int startAtLevel, int levelsInterval, int totalMinutes, int totalLevels,
            std::vector<int> rewards, std::vector<std::string> opponentNames,
            std::vector<int> opponentsMinutesPerLevel);
  void Init();

  // May offer a race.
  void OnLevelStarted(int level);
  // Counts a won level and shows the panel when there is news; otherwise calls back at once. With the race
  // switched off it does neither.
  void OnLevelCompleted(int level, std::function<void()> onPanelDismissed);

  // These advance a race under way.
  void AddSeconds(int seconds);
  void AddMinutes(int minutes);

  void StartRace();
  // The panel's buttons.
  void OnContinueClicked();
  void OnRewardClaimed();
  void OnRewardDoubled();
  // Pays a result once, however often it is asked.
  void ClaimReward(int amount);
  void SetRewardListener(std::function<void(int)> callback) { _onRewarded = std::move(callback); }
  // Back to waiting for a first offer.
  void ResetData();

  // A stored name that does not parse reads as None, and is read again next time.
  TimeRaceState State() const;
  void SetState(TimeRaceState state);
  bool Initialized() const { return _initialized; }
  // A Won or Lost panel is up and has not paid.
  bool AwaitsClaim() const { return _resultToPay; }
  int ElapsedSeconds() const;
  const TimeRacePlayer* Player() const;
  // By the player's rank; 0 beyond the list.
  int PlayerReward() const;

 private:
  void OnFrame() override;

  bool Running() const { return _raceEnabled && State() == TimeRaceState::Ongoing; }
  int RankOf(const TimeRacePlayer& player) const;
  void CreatePlayers();
  void LoadPlayers();
  void SavePlayers() const;
  // Most levels first; equals keep their order, so who got there first stays ahead.
  void SortPlayers();
  void ShowButton() const;
  void UpdateTimer() const;
  void ZeroClock() const;
  void CheckRaceEnd(int elapsedSeconds);
  // The final order and the prize owed by the player's place; Claim x2 only when there is one.
  void ShowResultOnPanel(TimeRaceState result) const;
  void OfferNextRaceAfter(int level);
  void ShowUnclaimedResult();

  mutable std::optional<TimeRaceState> m_State;
  bool _initialized = false;
  float _timer = 0;  // of the running second
  std::function<void(int)> _onRewarded;
  bool _resultToPay = false;
};

}  // namespace OstraGames::Internal::MetaSystems

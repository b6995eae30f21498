/*
 * Runs the race as a state machine kept in the preferences. A level start turns Waiting into
 * Ready, the panel's continue button turns Ready into Ongoing, and CheckRaceEnd turns that into
 * Won or Lost. The next won level shows the result and sets the state back to Waiting, while a
 * separate key remembers the unpaid prize. Time enters through AddSeconds, from frames or from the
 * time spent away, and rival scores are worked out from it. The list of riders is kept in ranking
 * order, which storage keys, prizes and panel rows rely on.
 */
#include "meta/race/TimeRaceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "meta/race/UI_TimeRacePanel.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"

namespace OstraGames::Internal::MetaSystems {

namespace {

// In the order of TimeRaceState, because names and values are turned into each other by position:
// "Ongoing" stands at index 3, which is TimeRaceState::Ongoing. A change to one needs the same
// change to the other.
constexpr std::array kStateNames{"None", "Waiting", "Ready", "Ongoing", "Won", "Lost"};

std::optional<TimeRaceState> ParseState(std::string_view name) {
  const auto* found = std::ranges::find(kStateNames, name);
  if (found == kStateNames.end()) return std::nullopt;
  return static_cast<TimeRaceState>(found - kStateNames.begin());
}

std::string KeyAt(const char* family, size_t rank) { return fmt::format("{}{}", family, rank); }

// SecondsAway measures from this stamp. It has to be renewed whenever the elapsed time is written,
// or the same seconds would be counted again at the next start.
void SaveNow() { Preferences::SetString(TimeRaceKeys::kLastSavedTime, WallClock::Now().LocalText()); }

// Whole seconds since the last save, and none for a clock that was set back or a date that does not read.
int SecondsAway() {
  const auto saved = Date::FromLocalText(Preferences::GetString(TimeRaceKeys::kLastSavedTime));
  if (!saved) return 0;
  const double away = ToSeconds(WallClock::Now() - *saved);
  // The cap keeps the cast within int, and leaves room for about 147 million elapsed seconds that
  // AddSeconds adds to it.
  return away <= 0 ? 0 : static_cast<int>(std::min(away, 2e9));
}

template <class List>
void Shuffle(List& list) {
  // Swaps each place, from the last down, with a drawn one at or before it. On the first pass i +
  // 1 equals the size, so the draw must leave out its upper bound. Lists of no or one entry are
  // left alone.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random().Range(0, i + 1))]);
  }
}

}  // namespace

void TimeRaceManager::RegisterPackage() { PackageRegistry::Register(kPackage); }

void TimeRaceManager::Init(bool enabled, int startAtLevel, int levelsInterval, int totalMinutes,
                           int totalLevels, std::vector<int> rewards, std::vector<std::string> opponentNames,
                           std::vector<int> opponentsMinutesPerLevel) {
  _raceEnabled = enabled;
  _startAtLevel = startAtLevel;
  _levelsInterval = levelsInterval;
  _totalMinutes = totalMinutes;
  _totalLevels = totalLevels;
  _rewards = std::move(rewards);
  _opponentsNames = std::move(opponentNames);
  _opponentsMinutesPerLevel = std::move(opponentsMinutesPerLevel);
  Init();
}

// Picks up whatever state the last session left. Waiting needs no riders here, since they are
// created with the next offer.
void TimeRaceManager::Init() {
  PackageRegistry::ReportInstalled(kPackage);
  PackageRegistry::ReportEnabled(kPackage, _raceEnabled);
  ShowButton();
  if (!_raceEnabled) return;

  if (State() == TimeRaceState::Ongoing) {
    // The riders and their rows must be there before the time away is added, because AddSeconds
    // scores the rivals in the list and moves their rows.
    LoadPlayers();
    if (_timeRaceUI) _timeRaceUI->SetPanelState(State(), _players, _totalLevels);
    // With 300 seconds run, 1800 away and a race of 20 minutes, the clock stops at 1200 and the
    // race ends right here.
    AddSeconds(SecondsAway());
  } else if (State() == TimeRaceState::Ready) {
    // Nobody has scored before the start, so a fresh line-up simply replaces the stored one and
    // takes up the current settings.
    CreatePlayers();
    if (_timeRaceUI) _timeRaceUI->SetPanelState(State(), _players, _totalLevels);
  } else if (State() == TimeRaceState::Won || State() == TimeRaceState::Lost) {
    // A race that ended in an earlier scene, or while the game was closed, is shown at the next won level:
    // its riders in their final order and the prize that the player's place has earned.
    LoadPlayers();
    SortPlayers();
    ShowResultOnPanel(State());
  }
  ShowUnclaimedResult();
  UpdateTimer();
  _initialized = true;
}

void TimeRaceManager::OnLevelStarted(int level) {
  if (!_raceEnabled) return;
  ShowButton();
  // An offer needs both limits: with a start level of 7 and a next race at 13, level 12 offers
  // nothing and level 13 does. The offer is only prepared here; the panel shows it at the next won
  // level.
  if (State() == TimeRaceState::Waiting && level >= _startAtLevel &&
      level >= Preferences::GetInt(TimeRaceKeys::kNextRaceAtLevel)) {
    SetState(TimeRaceState::Ready);
    ZeroClock();
    CreatePlayers();
  }
  _currentLevel = level;
}

// Scores the win in a running race, then either holds the callback until the panel is dismissed or
// runs it at once. A race that ran out of time between wins is no longer Ongoing, so this win adds
// nothing to its score and only brings up the result.
void TimeRaceManager::OnLevelCompleted(int level, std::function<void()> onPanelDismissed) {
  if (!_raceEnabled) return;

  if (State() == TimeRaceState::Ongoing) {
    if (auto player = std::ranges::find_if(_players, [](const auto& it) { return it->IsLocalPlayer; });
        player != _players.end()) {
      // A share of the record is kept because the sorting below moves the list's entries, after
      // which the iterator could point at another rider.
      const std::shared_ptr<TimeRacePlayer> local = *player;
      const int before = local->LevelsCompleted++;
      SortPlayers();
      const float total = static_cast<float>(_totalLevels);
      // The fifth win of 20 moves the bar from 0.2 to 0.25.
      const float from = static_cast<float>(before) / total, to = static_cast<float>(before + 1) / total;
      if (_timeRaceUI) {
        _timeRaceUI->RearrangePlayers(_players);
        _timeRaceUI->SetPlayerProgress(*local, local->LevelsCompleted, from, to);
        _timeRaceUI->ShowEndLevelProgress(local->LevelsCompleted, from, to, RankOf(*local));
      }
      SavePlayers();
    }
    CheckRaceEnd(ElapsedSeconds());
  }

  // Read again, as CheckRaceEnd may just have ended the race.
  const TimeRaceState state = State();
  if (state == TimeRaceState::Lost || state == TimeRaceState::Won || state == TimeRaceState::Ready) {
    _onPanelDismissed = std::move(onPanelDismissed);
    UpdateTimer();
    if (state == TimeRaceState::Ready) {
      if (_timeRaceUI) _timeRaceUI->SetPanelState(state, _players, _totalLevels);
    } else {
      ShowResultOnPanel(state);
    }
    if (_timeRaceUI) _timeRaceUI->ShowPanel(true);
    if (state == TimeRaceState::Won) PackageRegistry::ReportSuggested(kPackage);
    if (state != TimeRaceState::Ready) {
      // The flag guards the payment in this session and the key carries it over a restart. Both
      // are needed because the state goes back to Waiting right below, before the prize is
      // claimed.
      _resultToPay = true;
      Preferences::SetString(TimeRaceKeys::kResultToClaim, kStateNames[static_cast<size_t>(state)]);
      OfferNextRaceAfter(level);
    }
  } else {
    // No panel will come, so the driver's level moves on now, and a callback left from before is
    // dropped.
    _onPanelDismissed = nullptr;
    if (onPanelDismissed) onPanelDismissed();
  }
  _currentLevel = level;
}

void TimeRaceManager::OnFrame() {
  if (!_initialized || !Running()) return;
  _timer += Time::Delta();
  // At most one second is counted per frame and the rest is carried over: after a frame of 2.5
  // seconds, 1.5 remain for the following frames.
  if (_timer >= 1) {
    AddSeconds(1);
    _timer -= 1;
  }
}

void TimeRaceManager::AddSeconds(int seconds) {
  if (!Running()) return;
  // The clock stops at the race's length. The race is over then, and every second past it would let the
  // rivals go on scoring: a player who stood first when the time ran out could find himself second after
  // the game had been closed for half an hour.
  const int elapsed = std::min(ElapsedSeconds() + std::max(seconds, 0), std::max(_totalMinutes, 0) * 60);
  Preferences::SetInt(TimeRaceKeys::kTimeElapsed, elapsed);
  SaveNow();
  UpdateTimer();

  bool changed = false;
  const TimeRacePlayers rivals = _players;  // the sorting below reorders `_players`
  for (const auto& rival : rivals) {
    // Passes over the local player, whose 0 minutes would otherwise be a division by zero.
    if (rival->MinutesPerLevel <= 0) continue;
    // Worked out from the whole elapsed time, so a long absence is scored in one step. At 5
    // minutes a level, 1019 seconds are 16 full minutes and give 3 levels.
    const int levels = elapsed / 60 / rival->MinutesPerLevel;
    if (levels <= rival->LevelsCompleted) continue;
    const int before = std::exchange(rival->LevelsCompleted, levels);
    SortPlayers();
    if (_timeRaceUI) {
      const float total = static_cast<float>(_totalLevels);
      _timeRaceUI->RearrangePlayers(_players);
      _timeRaceUI->SetPlayerProgress(*rival, levels, static_cast<float>(before) / total,
                                     static_cast<float>(levels) / total);
    }
    changed = true;
  }
  if (changed) SavePlayers();
  CheckRaceEnd(elapsed);
}

void TimeRaceManager::AddMinutes(int minutes) {
  if (State() == TimeRaceState::Ongoing) AddSeconds(minutes * 60);
}

// The riders drawn for the offer stay. The clock is zeroed again so that the time between offer
// and acceptance does not count.
void TimeRaceManager::StartRace() {
  SetState(TimeRaceState::Ongoing);
  ZeroClock();
  if (_timeRaceUI) _timeRaceUI->SetPanelState(TimeRaceState::Ongoing, _players, _totalLevels);
  ShowButton();
}

void TimeRaceManager::OnContinueClicked() {
  if (State() == TimeRaceState::Ready) StartRace();
  if (_timeRaceUI) _timeRaceUI->ShowPanel(false);
  // Emptied before the call, so the callback runs once even if it calls back into the race.
  if (auto dismissed = std::exchange(_onPanelDismissed, nullptr)) dismissed();
}

void TimeRaceManager::OnRewardClaimed() { ClaimReward(PlayerReward()); }

void TimeRaceManager::OnRewardDoubled() {
  if (_resultToPay) PackageRegistry::ReportTriggered(kPackage);
  ClaimReward(2 * PlayerReward());
}

void TimeRaceManager::ClaimReward(int amount) {
  // The flag is taken first, which lets a second click close the panel but not pay. The stored key
  // goes before the payment, so a later start does not offer the same prize again.
  const bool pays = std::exchange(_resultToPay, false);
  if (pays) Preferences::Delete(TimeRaceKeys::kResultToClaim);
  if (pays && _onRewarded) _onRewarded(amount);
  if (_timeRaceUI) _timeRaceUI->ShowPanel(false);
  if (auto dismissed = std::exchange(_onPanelDismissed, nullptr)) dismissed();
  if (pays) {
    AnalyticsService::DesignEvent(fmt::format("TimeRace:RewardAmount:Level_{}", _currentLevel),
                                  static_cast<float>(amount));
  }
}

// The stored state and claim are cleared before Init, which would otherwise resume them. The race
// level belongs to the drivers and is left as it is.
void TimeRaceManager::ResetData() {
  SetState(TimeRaceState::Waiting);
  ZeroClock();
  Preferences::SetInt(TimeRaceKeys::kNextRaceAtLevel, 0);
  Preferences::Delete(TimeRaceKeys::kResultToClaim);
  _resultToPay = false;
  Init();
}

TimeRaceState TimeRaceManager::State() const {
  // Running asks for the state every frame, so the cached value spares a read of the preferences.
  if (m_State && *m_State != TimeRaceState::None) return *m_State;
  const auto parsed = ParseState(Preferences::GetString(TimeRaceKeys::kState, "Waiting"));
  if (!parsed) return TimeRaceState::None;
  m_State = parsed;
  return *parsed;
}

void TimeRaceManager::SetState(TimeRaceState state) {
  m_State = state;
  Preferences::SetString(TimeRaceKeys::kState, kStateNames[static_cast<size_t>(state)]);
}

int TimeRaceManager::ElapsedSeconds() const { return Preferences::GetInt(TimeRaceKeys::kTimeElapsed); }

const TimeRacePlayer* TimeRaceManager::Player() const {
  const auto found =
      std::ranges::find_if(_players, [this](const auto& it) { return it->Name == _playerName; });
  return found == _players.end() ? nullptr : found->get();
}

int TimeRaceManager::PlayerReward() const {
  const TimeRacePlayer* player = Player();
  if (!player) return 0;
  const auto rank = static_cast<size_t>(RankOf(*player));
  // Ranks count from 0: with prizes 100, 50 and 20 the third place, rank 2, gets 20 and the fourth
  // gets 0.
  return rank < _rewards.size() ? _rewards[rank] : 0;
}

// Compares addresses, not names. A record that is not in the list gives the list's size.
int TimeRaceManager::RankOf(const TimeRacePlayer& player) const {
  const auto found =
      std::ranges::find_if(_players, [&player](const auto& it) { return it.get() == &player; });
  return static_cast<int>(found - _players.begin());
}

void TimeRaceManager::CreatePlayers() {
  std::vector<std::string> names = _opponentsNames;
  std::vector<int> minutes = _opponentsMinutesPerLevel;
  Shuffle(names);
  Shuffle(minutes);
  _players.clear();
  for (size_t i = 0; i < minutes.size(); ++i) {
    // The minutes decide how many rivals there are, and names repeat when they run short: with 3
    // names the fourth rival gets the first name again.
    const std::string name = names.empty() ? std::string{} : names[i % names.size()];
    _players.push_back(std::make_shared<TimeRacePlayer>(TimeRacePlayer{name, minutes[i], 0, false}));
  }
  // Added last, so among equal scores of 0 the player starts in last place.
  _players.push_back(std::make_shared<TimeRacePlayer>(TimeRacePlayer{_playerName, 0, 0, true}));
  SavePlayers();
}

void TimeRaceManager::LoadPlayers() {
  _players.clear();
  // One row more than there are rivals, for the player. Rows were stored by rank, so reading them
  // in turn restores the order.
  for (size_t rank = 0; rank <= _opponentsMinutesPerLevel.size(); ++rank) {
    auto player = std::make_shared<TimeRacePlayer>();
    player->Name = Preferences::GetString(KeyAt(TimeRaceKeys::kPlayerName, rank), "Player Name");
    player->MinutesPerLevel = Preferences::GetInt(KeyAt(TimeRaceKeys::kPlayerMinutesPerLevel, rank));
    player->LevelsCompleted = Preferences::GetInt(KeyAt(TimeRaceKeys::kPlayerLevelsCompleted, rank));
    player->IsLocalPlayer = player->Name == _playerName;
    _players.push_back(std::move(player));
  }
}

void TimeRaceManager::SavePlayers() const {
  for (size_t rank = 0; rank < _players.size(); ++rank) {
    const TimeRacePlayer& player = *_players[rank];
    Preferences::SetString(KeyAt(TimeRaceKeys::kPlayerName, rank), player.Name);
    Preferences::SetInt(KeyAt(TimeRaceKeys::kPlayerMinutesPerLevel, rank), player.MinutesPerLevel);
    Preferences::SetInt(KeyAt(TimeRaceKeys::kPlayerLevelsCompleted, rank), player.LevelsCompleted);
  }
}

void TimeRaceManager::SortPlayers() {
  std::ranges::stable_sort(_players, std::greater{}, [](const auto& it) { return it->LevelsCompleted; });
}

void TimeRaceManager::ShowButton() const {
  if (_timeRaceUI) _timeRaceUI->ShowButton(Running());
}

void TimeRaceManager::UpdateTimer() const {
  if (_timeRaceUI) _timeRaceUI->UpdateTimer(_totalMinutes * 60, ElapsedSeconds());
}

void TimeRaceManager::ZeroClock() const {
  Preferences::SetInt(TimeRaceKeys::kTimeElapsed, 0);
  SaveNow();
}

// Only the player's score or the clock ends a race; a rival who reaches the total does not. Lost
// means that time ran out, whatever his place, and the prize goes by rank either way. In a race of
// 20 minutes, 1199 seconds leave time and 1200 do not.
void TimeRaceManager::CheckRaceEnd(int elapsedSeconds) {
  const TimeRacePlayer* player = Player();
  const bool unfinished = !player || player->LevelsCompleted < _totalLevels;
  const bool timeLeft = elapsedSeconds / 60 < _totalMinutes;
  if (timeLeft && unfinished) return;

  SetState(unfinished ? TimeRaceState::Lost : TimeRaceState::Won);
  AnalyticsService::DesignEvent("TimeRace:TimeSpent",
                                static_cast<float>(timeLeft ? elapsedSeconds : _totalMinutes * 60));
  // Has to come before the result is shown, since the prize is looked up by position in the list.
  SortPlayers();
  ShowButton();  // the result waits for the next won level
  ShowResultOnPanel(State());
}

void TimeRaceManager::ShowResultOnPanel(TimeRaceState result) const {
  if (!_timeRaceUI) return;
  _timeRaceUI->SetPlayerReward(PlayerReward());
  _timeRaceUI->SetPanelState(result, _players, _totalLevels);
}

// The race has already gone back to waiting, but its rows stay stored until the next offer, which cannot
// come before the prize is claimed: the panel stands over the menu until then.
void TimeRaceManager::ShowUnclaimedResult() {
  const auto result = ParseState(Preferences::GetString(TimeRaceKeys::kResultToClaim));
  if (result != TimeRaceState::Won && result != TimeRaceState::Lost) return;
  LoadPlayers();
  // A place without a prize has nothing to claim, and need not stand in his way again.
  if (PlayerReward() <= 0) return Preferences::Delete(TimeRaceKeys::kResultToClaim);
  // Set before Init returns, because the driver then asks AwaitsClaim whether to supply a
  // callback.
  _resultToPay = true;
  ShowResultOnPanel(*result);
  if (_timeRaceUI) _timeRaceUI->ShowPanel(true);
}

void TimeRaceManager::OfferNextRaceAfter(int level) {
  // A result shown at level 12 with an interval of 1 allows the next offer from level 13.
  Preferences::SetInt(TimeRaceKeys::kNextRaceAtLevel, level + _levelsInterval);
  SetState(TimeRaceState::Waiting);
}

}  // namespace OstraGames::Internal::MetaSystems

/*
 * Shows the race's state and holds no rules of its own. SetPanelState rebuilds the rows from the
 * ranked riders and chooses which groups of objects are visible; the other calls adjust what it
 * built. It must therefore run before RearrangePlayers or SetPlayerProgress, which find rows by
 * the shared rider record and pass over riders without one.
 */
#include "meta/race/UI_TimeRacePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "meta/race/UI_TimeRacePlayer.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/text/Strings.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/UiText.h"

namespace OstraGames::Internal::MetaSystems {

namespace {

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool show) {
  for (const auto& object : objects) {
    if (object) object->SetActive(show);
  }
}

}  // namespace

// Both stay hidden until the race asks for them.
void UI_TimeRacePanel::OnWake() {
  if (_panel) _panel->SetActive(false);
  if (_endLevelProgress) _endLevelProgress->Object().SetActive(false);
}

void UI_TimeRacePanel::ShowButton(bool show) {
  if (_openButton) _openButton->SetActive(show);
}

void UI_TimeRacePanel::ShowPanel(bool show) {
  AnalyticsService::DesignEvent(std::string("TimeRace:") + (show ? "Opened" : "Closed"), 0);
  if (_panel) _panel->SetActive(show);
}

void UI_TimeRacePanel::UpdateTimer(int maxSeconds, int currentSeconds) {
  // Held at 0 once the time is used up. With 75 of 1200 seconds gone, 1125 are left and read "18m
  // 45s".
  const int left = std::max(maxSeconds - currentSeconds, 0);
  if (_timerText) _timerText->SetText(fmt::format("{}m {}s", left / 60, left % 60));
}

void UI_TimeRacePanel::SetPanelState(TimeRaceState state, const TimeRacePlayers& players, int totalLevels) {
  if (_playersContainer) {
    // Out of the layout at once, though destruction waits for the end of the frame.
    for (SceneObject* row : std::vector(_playersContainer->Children())) {
      row->SetActive(false);
      Destroy(*row);
    }
  }
  // The old rows are on their way out, so RowOf must no longer find them.
  _uiPlayers.clear();

  const bool over = state == TimeRaceState::Won || state == TimeRaceState::Lost;
  for (size_t rank = 0; rank < players.size(); ++rank) {
    if (!_playerPrefab || !_playersContainer) break;
    auto& row = _playerPrefab->Instantiate(_playersContainer.Get()).Get<UI_TimeRacePlayer>();
    // The row gets the shared record itself, by whose address RowOf finds it later.
    row.Init(players[rank], totalLevels, static_cast<int>(rank));
    // Ranks count from 0, so from the fourth place on rows turn grey, and only once the race is
    // over.
    if (over && rank >= 3) row.ShowGreyVisuals();
    _uiPlayers.push_back(row);
    if (players[rank]->IsLocalPlayer && _endLevelProgress)
      _endLevelProgress->Init(players[rank], totalLevels, 0);
  }

  // Kept for the later progress calls, which are not given the total.
  _totalLevels = totalLevels;
  // Everything is hidden before one group is shown, so an object listed in two groups still ends
  // up visible when either is wanted.
  for (const auto* group :
       {&_objectsToShowOnRaceReady, &_objectsToShowOnRaceWon, &_objectsToShowOnRaceLost}) {
    ShowAll(*group, false);
  }
  switch (state) {
    case TimeRaceState::Won:
      ShowAll(_objectsToShowOnRaceWon, true);
      break;
    case TimeRaceState::Lost:
      ShowAll(_objectsToShowOnRaceLost, true);
      break;
    case TimeRaceState::Ready:
    case TimeRaceState::Ongoing:
      ShowAll(_objectsToShowOnRaceReady, true);
      if (_beatLevelsText)
        _beatLevelsText->SetText(ReplaceAll(_beatLevelsText->Text(), "{0}", ToText(totalLevels)));
      break;
    // In the remaining states all three groups stay hidden.
    default:
      break;
  }
}

void UI_TimeRacePanel::RearrangePlayers(const TimeRacePlayers& players) {
  for (size_t rank = 0; rank < players.size(); ++rank) {
    if (UI_TimeRacePlayer* row = RowOf(*players[rank])) {
      // Sending each row to the end in ranking order leaves them sorted. To turn A, B, C into B,
      // A, C the steps give A, C, B, then C, B, A, then B, A, C.
      row->Object().SetSiblingIndex(row->Object().Parent()->ChildCount() - 1);
      row->SetRank(static_cast<int>(rank));
    }
  }
}

void UI_TimeRacePanel::SetPlayerProgress(const TimeRacePlayer& player, int levelsCompleted, float oldProgress,
                                         float newProgress) {
  if (UI_TimeRacePlayer* row = RowOf(player)) {
    row->SetLevels(levelsCompleted, _totalLevels);
    row->SetProgressBar(oldProgress, newProgress);
  }
}

void UI_TimeRacePanel::ShowEndLevelProgress(int levelsCompleted, float oldProgress, float newProgress,
                                            int rank) {
  if (!_endLevelProgress) return;
  _endLevelProgress->SetLevels(levelsCompleted, _totalLevels);
  _endLevelProgress->SetRank(rank);
  _endLevelProgress->SetProgressBar(oldProgress, newProgress);
  SceneObject& widget = _endLevelProgress->Object();
  widget.SetActive(true);
  // The same widget serves every won level, so its tween is started over each time.
  if (auto* show = widget.Find<TweenPlayer>()) show->Restart();
}

void UI_TimeRacePanel::SetPlayerReward(int reward) {
  if (_rewardText) _rewardText->SetText(fmt::format("x{}", reward));
  // Twice nothing is nothing, so a place without a prize gets no button for doubling.
  if (_doubleClaimButton) _doubleClaimButton->SetActive(reward > 0);
}

// Matches by address, so riders who share a name keep separate rows. Rows already destroyed are
// skipped, and null tells the caller that there is nothing to update.
UI_TimeRacePlayer* UI_TimeRacePanel::RowOf(const TimeRacePlayer& player) const {
  const auto found = std::ranges::find_if(
      _uiPlayers, [&player](const auto& row) { return row && row->Player.get() == &player; });
  return found == _uiPlayers.end() ? nullptr : found->Get();
}

}  // namespace OstraGames::Internal::MetaSystems

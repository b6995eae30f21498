/*
 * Drives the race with the settings already on its component, through the Init without arguments.
 * Starts and wins are reported under the shared race level, whose text is refreshed once a win's
 * callback has stored the next number.
 */
#include "meta/race/TimeRaceSampleController.h"

#include <fmt/format.h>

#include "meta/race/TimeRaceController.h"
#include "meta/race/TimeRaceManager.h"
#include "platform/scene/Find.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"

namespace OstraGames::Internal::MetaSystems {

int TimeRaceSampleController::CurrentLevel() { return TimeRaceController::CurrentLevel(); }

void TimeRaceSampleController::OnStart() {
  if (!_manager) _manager = FindInScene<TimeRaceManager>(Inactive::Include);
  ShowLevel();
  if (!_manager) return;
  // In place before Init, which may bring back a panel with a prize to claim.
  _manager->SetRewardListener([self = Ref(*this)](int amount) {
    if (self) KitWallet::Credit(self->_currency, amount);
  });
  _manager->Init();
}

void TimeRaceSampleController::OnLevelStart() {
  if (_manager) _manager->OnLevelStarted(CurrentLevel());
}

void TimeRaceSampleController::CompleteLevel() {
  if (!_manager) return;
  const int level = CurrentLevel();
  // The next level is stored even if this object is gone by then; only the text needs it alive.
  _manager->OnLevelCompleted(level, [self = Ref(*this), level] {
    Preferences::SetInt(TimeRaceController::kLevelKey, level + 1);
    if (self) self->ShowLevel();
  });
}

void TimeRaceSampleController::ResetData() {
  if (_manager) _manager->ResetData();
}

void TimeRaceSampleController::ShowLevel() const {
  if (_levelText) _levelText->SetText(fmt::format("Level {}", CurrentLevel()));
}

}  // namespace OstraGames::Internal::MetaSystems

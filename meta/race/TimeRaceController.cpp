/*
 * Connects the level scene to the race: remote settings go in through Init, level starts and wins
 * are reported under the stored race level, and prizes come back through a listener to Pay. The
 * stored level moves on only in callbacks that the race runs, so the race decides when a win is
 * counted. OnStart has to run Init before wins are reported, as the race has no settings or riders
 * until then.
 */
#include "meta/race/TimeRaceController.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/race/TimeRaceManager.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Preferences.h"

using OstraGames::Internal::MetaSystems::TimeRaceManager;

int TimeRaceController::CurrentLevel() { return Preferences::GetInt(kLevelKey, 1); }

void TimeRaceController::OnStart() {
  if (!_manager) _manager = FindInScene<TimeRaceManager>(Inactive::Include);
  if (!_moneyController) _moneyController = FindInScene<MoneyController>(Inactive::Include);
  if (!_manager) return;
  // Set before Init, which may put an unclaimed prize back on the panel, so that a claim finds its
  // payee. Through the Ref, a claim made after this object is gone pays nothing instead of
  // reaching it.
  _manager->SetRewardListener([self = Ref(*this)](int amount) {
    if (self) self->Pay(amount);
  });
  const auto& remote = Remote();
  _manager->Init(remote.TimeRaceEnabled, remote.TimeRaceStartLevel, remote.TimeRaceFrequency,
                 remote.TimeRaceTotalMinutes, remote.TimeRaceTotalLevel, remote.TimeRaceReward_Converted,
                 remote.TimeRaceOpponentName, remote.TimeRace_enemy_difficulty_Converted);
  // A result that the game closed over is shown again, and its claim moves the race level on as it would
  // have.
  if (_manager->AwaitsClaim() && !_manager->_onPanelDismissed) {
    _manager->_onPanelDismissed = [level = CurrentLevel()] { Preferences::SetInt(kLevelKey, level + 1); };
  }
}

void TimeRaceController::OnLevelStart() {
  if (_manager) _manager->OnLevelStarted(CurrentLevel());
}

void TimeRaceController::CompleteLevel() { Complete(false); }
void TimeRaceController::CompleteLevelTest() { Complete(true); }

void TimeRaceController::Complete(bool startNext) {
  if (!_manager) return;
  const int level = CurrentLevel();
  // The level is fixed at the win and stored on dismissal: a win at 7 stores 8, however long the
  // panel stands. With startNext, level 8 is then reported as started, which may offer a race.
  _manager->OnLevelCompleted(level, [manager = _manager, level, startNext] {
    Preferences::SetInt(kLevelKey, level + 1);
    if (startNext && manager) manager->OnLevelStarted(level + 1);
  });
}

void TimeRaceController::Add10MinTest() {
  if (_manager) _manager->AddMinutes(10);
}

void TimeRaceController::Pay(int amount) {
  if (!_moneyController || (PriceType != kPaysMoney && PriceType != kPaysStars)) return;
  const bool money = PriceType == kPaysMoney;
  const MoneyType type = money ? MoneyType::Money : MoneyType::Star;
  _moneyController->Grant(type, amount);
  if (_moneyController->_OstraAnalytics) {
    _moneyController->_OstraAnalytics->TrackResource(true, NameOf(type), static_cast<float>(amount), "Level",
                                                     "TimeRace", kFlowOther);
  }

  const Ref<ObjectTemplate>& flight = money ? MoneyAnimation : StarAnimation;
  if (!flight || !SpawnPoint || amount <= 0) return;
  SceneObject& copy = flight->Instantiate(SpawnPoint.Get());
  // The search includes inactive children. A copy without the animation is destroyed at once,
  // since no callback would come to remove it.
  auto* animation = copy.FindInChildren<UIAnimation>(Inactive::Include);
  if (!animation) {
    Destroy(copy);
    return;
  }
  // Only a picture: the prize is already paid.
  animation->Fly(_moneyController->IconOf(type), 10, copy, [copy = Ref(copy)] {
    if (copy) Destroy(*copy);
  });
}

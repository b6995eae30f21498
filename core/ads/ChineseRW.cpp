/*
 * Counts watched videos towards a pack and raises SuccessPurchase at the target. OnStart picks the
 * buttons for the build and restores the count; after that each rewarded video goes through
 * CountVideo to Refresh, which shows the numbers and completes the pack.
 */
#include "core/ads/ChineseRW.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"

void ChineseRW::OnEnable() {
  if (_uiWindowManager->ChineseBuild) _ostraAnalytics->SuggestedRewardedAd(CounterName());
}

void ChineseRW::OnStart() {
  const bool counting = _uiWindowManager->ChineseBuild;
  for (const Ref<SceneObject>& object : _DefaultButton) Show(object, !counting);
  for (const Ref<SceneObject>& object : _ChineseRWActivateObject) Show(object, counting);
  Show(_ChineseRWButton, counting);
  if (!counting) return;
  _currentRWNumber = Preferences::GetInt(CounterName());
  Refresh();
}

void ChineseRW::ButtonClicked() {
  _moneyController->RequestVideo(
      *this, CounterName(),
      {.rewarded = [this] { CountVideo(); },
       .failed = [this] { _uiWindowManager->ShowMessage("Fail Rewarded Video"); }});
}

void ChineseRW::CountVideo() {
  // Stored first, so that a completed consumable's key stays deleted.
  Preferences::SetInt(CounterName(), ++_currentRWNumber);
  Refresh();
}

void ChineseRW::Refresh() {
  CurrentRWText->SetText(ToText(_currentRWNumber));
  TargetRWText->SetText(ToText(TargetRWNumber));
  // With a target of 5, the fourth video stops here and the fifth completes the pack. A pack that
  // isn't consumable keeps its count, so it completes again at each start.
  if (_currentRWNumber < TargetRWNumber) return;
  Show(_ChineseRWCompletedButton);
  for (const Ref<SceneObject>& object : _ChineseRWActivateObject) Show(object);
  Hide(_ChineseRWButton);
  SuccessPurchase();
  for (const Ref<SceneObject>& object : _DefaultButton) Hide(object);
  if (!RestartForConsumable) return;
  DeleteKey();
  // The next video counts as 1 again; the text keeps the full count until then.
  _currentRWNumber = 0;
}

void ChineseRW::DeleteKey() { Preferences::Delete(CounterName()); }

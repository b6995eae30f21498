// UiWindowManager: its share of the win and fail screens.
#include "battle/roster/EnemyLevelManager.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "loadout/characters/CharacterSettings.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"

namespace {

constexpr char kLastFailKey[] = "FailCheck";
constexpr float kStripMoveSeconds = 0.5f;
constexpr int kNeverHot = 1000;

}  // namespace

// The strip gets its new parent before the tweens start, so that the height is measured from the
// new place. The scale ends at 1 whatever it was before.
void UiWindowManager::MoveStrip(SceneObject& place, float height) {
  Show(LevelProgressWindow);
  LevelProgressWindow->SetParent(&place);
  tween::MoveLocalY(*LevelProgressWindow, height, kStripMoveSeconds);
  tween::Scale(*LevelProgressWindow, 1, kStripMoveSeconds);
}

void UiWindowManager::MoveWinScreen() {
  if (Remote().IgnorePickLevel) return Hide(LevelProgressWindow);
  MoveStrip(*WinScreenPoint, 0);
  _levelProgressController->FixFailCreatedThings();
}

// With IgnorePickLevel set the strip is hidden; on a house level it is left as it stands.
void UiWindowManager::MoveFailScreen() {
  if (Remote().IgnorePickLevel) return Hide(LevelProgressWindow);
  if (!_enemyLevelManager->_IsHouseLevel) MoveStrip(*FailScreenPoint, FailScreenPosY);
}

void UiWindowManager::CreateDefeatWindow() {
  SceneObject& window = BossDefeatWindow->Instantiate(&UICanvas03->Object());
  BossDefeatWindowClone = window;
  window.SetLocalScale(1);
  window.SetLocalPosition({0, 400, 0});
  // Without the key unlock the window loses two of its parts and the method ends here, so no
  // flight is set up and GrantBossKey is not hooked to it.
  if (!Remote().Meta_unlock_with_key) {
    for (const int keyPart : {1, 3}) Destroy(window.Child(keyPart));
    return;
  }
  // The window starts the flight itself.
  const Ref<UIAnimation> flight = window.FindInChildren<UIAnimation>(Inactive::Include);
  flight->TargetPointToGo = KeyImage->Object();
  flight->SetSpawnNumber(KeyValue);
  if (auto* keySlot = flight->Object().Find<UiImage>()) keySlot->color = kBlack;
  // Emptied first, so that GrantBossKey is the sole handler and one completed flight pays the key
  // once.
  flight->CompletedTransfer.Clear();
  flight->CompletedTransfer.Add(*this, &UiWindowManager::GrantBossKey);
  Show(UIScoreGroup);
  Show(KeyGroup);
}

void UiWindowManager::GrantBossKey() {
  _moneyController->Grant(MoneyType::Key, KeyValue);
  _ostraAnalytics->TrackResource(true, "Key", 1, "Level", "KeyFromBoss", kFlowProgression);
}

void UiWindowManager::BossWinScreen() { StartRoutine(ShowDefeatedBoss()); }

Routine UiWindowManager::ShowDefeatedBoss() {
  co_await Seconds{2};
  SceneObject& strip = *LevelProgressWindow;
  strip.SetParent(&UICanvas03->Object());
  // Set after the change of parent, because the position is local to it; only x is carried over.
  strip.SetLocalPosition({strip.LocalPosition().x, BossWinScreenPosY, 0});
  tween::ScaleFrom(strip, 0, 1.3f, kStripMoveSeconds);
  // Half a second for the strip to grow and 1.5 to look at it, so BossIsKilled runs about four
  // seconds after BossWinScreen.
  co_await Seconds{kStripMoveSeconds + 1.5f};
  _levelProgressController->BossIsKilled();
}

void UiWindowManager::ChallengeWindowCheckInWin() {
  Hide(ChallangeMissionPosition);
  Hide(ChallengeWindow);
  ProgressBarWeapon->SetLocalPosition({0, -246, 0});
  ProgressBarWeapon->SetLocalScale(1.14f);
}

void UiWindowManager::HotEOLLevelIndexIncrease() { LevelsSinceVideo::Increase(); }

void UiWindowManager::HotEOLCheck() {
  // At exactly 1000 the count is cleared on each check and the hot objects are not shown from
  // here.
  if (Remote().hot_eol_trigger_level == kNeverHot) {
    LevelsSinceVideo::Reset();
  } else if (LevelsSinceVideo::HeatTheWheel()) {
    ActivateHotEOL();
  }
}

void UiWindowManager::ActivateHotEOL() {
  for (const Ref<SceneObject>& object : HotEOLObjects) Show(object);
}

// Acts on a second fail in a row on the same level: fails on 7 and 7 bring up the upgrade screen,
// fails on 7, 8 and 7 do not. The old value and the key's presence must be read before the new
// level is written, or every fail would look like a repeat.
void UiWindowManager::FailScreenUpgradeCheck() {
  FailCheck = Preferences::GetInt(kLastFailKey, FailCheck);
  const bool again = Preferences::Has(kLastFailKey) && FailCheck == LevelNumber();
  Preferences::SetInt(kLastFailKey, LevelNumber());
  if (!again) return;
  if (_unlockController->_characterSettings) _unlockController->_characterSettings->UpgradeScreenForFailSet();
  Hide(_unlockController->InGameButtonRoot);
}

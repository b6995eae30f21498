// UnlockController: the second win screen, where each win fills the bar towards a hat.
#include <algorithm>

#include "battle/roster/EnemyLevelManager.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/challenges/ChallengeCreator.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr char kProgressKey[] = "_unlockedProgress";
constexpr char kHatKey[] = "_pick";
constexpr char kStartsWithHatKey[] = "_pickIndex";

constexpr int kFullBar = 99;  // three steps of 33 fill it too

// The sprite has to be in place before the resize, which takes its size from it.
void ShowAtNativeSize(UiImage& image, Ref<Sprite> sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
}

}  // namespace

void UnlockController::LoadHatState() {
  _unlockedProgress = Preferences::GetInt(kProgressKey, _unlockedProgress);
  _pick = Preferences::GetInt(kHatKey, _pick);
  _pickIndex = Preferences::GetInt(kStartsWithHatKey, _pickIndex);
  // A bar saved full, at 99 or 100, starts again from empty, while one saved at 75 goes on from
  // there. A negative value can't come from play and is dropped too.
  if (_unlockedProgress >= kFullBar || _unlockedProgress < 0) _unlockedProgress = 0;
}

void UnlockController::SaveHatState() const {
  Preferences::SetInt(kProgressKey, _unlockedProgress);
  Preferences::SetInt(kHatKey, _pick);
  Preferences::SetInt(kStartsWithHatKey, _pickIndex);
}

// Counts this start, but leaves saving to SaveHatState. With a count of 0, four starts return the
// same hat and raise the count to 4; the fifth sets it to 1 and searches for another.
int UnlockController::PickHat() {
  const auto& hats = _playerPreviewButtonCreater_Hats->_Datas;
  if (_pick < 0 || _pick >= CountOf(hats)) _pick = 0;  // from a damaged save
  if (_pickIndex < kStartsPerHat) {
    ++_pickIndex;
    return _pick;
  }
  _pickIndex = 1;
  // Starts behind the current hat and wraps round, reaching the current one last: with five hats
  // and hat 3, the order is 4, 0, 1, 2, 3. So the current hat is kept if it is the only one still
  // to be won, and hat 0 is the fallback when none is.
  for (int step = 1; step <= CountOf(hats); ++step) {
    const int next = (_pick + step) % CountOf(hats);
    if (!hats[next]->_lock && !hats[next]->_purchase) return _pick = next;
  }
  return _pick = 0;
}

PlayerPreviewData& UnlockController::HatOnOffer() const {
  return *_playerPreviewButtonCreater_Hats->_Datas.at(_PickedSkinIndex);
}

void UnlockController::ShowHatOnOffer() {
  for (const Ref<UiImage>& image : {_UnlockProgressBar, _UnlockProgressBarShadow, _skinPrizePreview}) {
    ShowAtNativeSize(*image, HatOnOffer()._sprite);
  }
  if (_prizePreviewName) _prizePreviewName->SetText(HatOnOffer()._title);
}

// Unlike PickHat, this accepts a locked hat. When all are owned, the last answer stands.
int UnlockController::ShowNextWeapon() {
  const auto& hats = _playerPreviewButtonCreater_Hats->_Datas;
  for (int i = 0; i < CountOf(hats); ++i) {
    if (!hats[i]->_purchase) return _ShowNextWeapon = i;
  }
  return _ShowNextWeapon;
}

void UnlockController::WinSecondScreen() { StartRoutine(RunSecondScreen()); }

Routine UnlockController::RunSecondScreen() {
  if (!_uiWindowManager->_ChallengeMode) _uiWindowManager->ChallengeWindowCheckInWin();
  ShowHatProgress(_unlockedProgress);
  co_await Seconds{0.1f};
  // Started, not awaited, so the challenge check below runs while the bar is still waiting to
  // move.
  StartRoutine(MoveHatBar());
  if (_uiWindowManager->_ChallengeMode) moneyController->challengeCreator->CheckStarAndOpenSuccess();
  Remote().SelectedPremiumLevel = false;
}

Routine UnlockController::MoveHatBar() {
  co_await Seconds{0.5f};
  if (_unlockedProgress >= kFullBar) _unlockedProgress = 0;
  if (Remote().first_hat_level == 4) UnlockHatValue = 25;
  // Three steps of 33 fill the bar at 99, four steps of 25 at 100. Other settings of
  // first_hat_level leave the step as it was.
  if (Remote().first_hat_level == 3) UnlockHatValue = LevelNumber() < 5 ? 33 : 25;
  // Steps of 25 after steps of 33 would overshoot.
  const int target = std::min(_unlockedProgress + UnlockHatValue, 100);
  // Each tween step also writes `_unlockedProgress`, so FinishHatBar judges the value the bar has
  // reached. The target is therefore worked out before the tween starts.
  tween::Value(*this, _unlockedProgress, target, _progressBarCompletedTime, [this](float progress) {
    ShowHatProgress(ToInt(progress));
  }).OnComplete([this] { FinishHatBar(); });
}

void UnlockController::ShowHatProgress(int progress) {
  _unlockedProgress = progress;
  _UnlockProgressBar->SetFillAmount(progress / 100.f);
  _PercentNumber->SetText(ToText(progress));
}

void UnlockController::FinishHatBar() {
  // A house battle offers no hat, so there even a full bar leads straight on.
  if (_unlockedProgress < kFullBar || enemyLevelManager->_IsHouseLevel) {
    Show(_NextButton);
    tween::ScaleFrom(*_NextButton, 0, 1, 0.3f).Eased(Ease::OutBack);
  } else {
    Invoke("OpenPrizeWindow", 0.3f, &UnlockController::OpenPrizeWindow);
  }
  // Saved whether or not the bar is full. A full one is stored as it is and emptied by
  // LoadHatState, so the next scene starts a new bar.
  SaveHatState();
}

void UnlockController::OpenPrizeWindow() {
  ShowAtNativeSize(*_prizeImage, HatOnOffer()._sprite);
  if (_prizeName) _prizeName->SetText(HatOnOffer()._title);
  Analytics().SuggestedRewardedAd("Win-ClaimSkin");
  Show(PrizeWindow);
}

void UnlockController::RewardVideoSuccessFromClaim() {
  Show(_prizepreviewWindow);
  GrantHatOnOffer();
}

void UnlockController::GrantHatOnOffer() {
  // From here on PickHat's search passes over this hat.
  HatOnOffer()._purchase = true;
  _playerPreviewButtonCreater_Hats->SelectAsDefault(HatOnOffer());
  SaveHatState();
  _playerPreviewButtonCreater_Hats->SaveIndex();
}

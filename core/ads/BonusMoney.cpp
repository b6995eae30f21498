/*
 * Pays a bonus in three steps and keeps the current step in preferences. A click shows a video, or
 * pays at once when none is needed; RewardedSuccess starts the icons' flight and advances the
 * step, and ScoreUpdate grants the money. Since TransferValueResult and _paying hold one payment,
 * a payment still in flight is settled before the next begins.
 */
#include "core/ads/BonusMoney.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/player/PlayerController.h"
#include "core/ads/OstraAdIntegration.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/timers/TimerDay.h"
#include "levelflow/widgets/UIAnimation.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr int kSteps = 3;
constexpr char kBarTween[] = "BarTween";

}  // namespace

void BonusMoney::OnEnable() {
  if (!_moneyController) _moneyController = FindInScene<MoneyController>();
  if (!_playerController) _playerController = FindInScene<PlayerController>();
  if (SuggestEvents) _playerController->ostraAnalytics->SuggestedRewardedAd(Placement());
}

void BonusMoney::OnStart() {
  Value1 = Remote().GetTimerCoolDownValues(_UniqName, 1);
  Value2 = Remote().GetTimerCoolDownValues(_UniqName, 2);
  Value3 = Remote().GetTimerCoolDownValues(_UniqName, 3);
  TargetValue = _moneyController->AssetOf(_moneyType);
  TargetAnimPosition = _moneyController->IconOf(_moneyType);
  // A stored value outside 0 to 2 would make GetStarCount's at() throw.
  starIndex = std::clamp(Preferences::GetInt(StepKey()), 0, kSteps - 1);
  ShowAmount();
  if (_timeLimitBar) DrainBar();
}

// Hiding the button ends its flight, but the video has been watched.
void BonusMoney::OnDisable() { ScoreUpdate(); }

std::string BonusMoney::Placement() const {
  return "GetBonus-" + _UniqName + "-" + std::string(NameOf(_moneyType));
}

int BonusMoney::GetStarCount() const { return std::array{Value1, Value2, Value3}.at(starIndex); }

void BonusMoney::ShowAmount() { starText->SetText("x" + ToText(GetStarCount())); }

// The bar drains evenly over BarDisableTime, then the button shrinks and deactivates. Only the
// bar's tween has the name, so a pause during the shrinking doesn't hold it.
void BonusMoney::DrainBar() {
  const auto vanish = [this] {
    tween::Scale(Object(), 0, 1).Eased(Ease::InBack).OwnedBy(*this).OnComplete([this] {
      Object().SetActive(false);
    });
  };
  tween::Value(*this, 1, 0, BarDisableTime, [this](float fill) { _timeLimitBar->SetFillAmount(fill); })
      .Eased(Ease::Linear)
      .Named(kBarTween)
      .OnComplete(vanish);
}

void BonusMoney::PauseTimerForBar() { tween::PauseAll(kBarTween); }

void BonusMoney::ResumeTimerForBar() { tween::PlayAll(kBarTween); }

void BonusMoney::OnButtonClick() {
  if (!RewardedAds) return RewardedSuccess();
  _ostraAdIntegration->ShowRewardedVideo(Placement());
  // Held, so that the offer doesn't run out while the video plays.
  PauseTimerForBar();
}

void BonusMoney::RewardedSuccess() {
  ScoreUpdate();  // of a payment whose flight this one cuts short
  RwInSuccessStart();
  // Taken before the step moves on: at step 0 with the default values, 15 takes off, the step
  // becomes 1, and the label turns from x15 to x12 when the icons land.
  TransferValueResult = GetStarCount();
  _paying = true;
  _TransferAnimation->Fly(*TargetAnimPosition, _TransferAnimation->SpawnNumber, *this,
                          [this] { ScoreUpdate(); });
  starCount = ToInt(static_cast<double>(starCount) + TransferValueResult);
  const bool lastStep = starIndex == kSteps - 1;
  starIndex = (starIndex + 1) % kSteps;
  // Stored at take-off, so leaving mid-flight doesn't offer the same step again.
  Preferences::SetInt(StepKey(), starIndex);
  if (lastStep && _timerDay) _timerDay->StartTimer();
  ResumeTimerForBar();
}

void BonusMoney::ScoreUpdate() {
  // Clearing the flag as it is read lets landing, hiding and a new payment call this, yet grants
  // each payment once.
  if (!std::exchange(_paying, false)) return;
  _moneyController->Grant(_moneyType, TransferValueResult);
  RwInSuccess();
  ShowAmount();
  _playerController->ostraAnalytics->TrackResource(true, NameOf(_moneyType), TransferValueResult, "Menu",
                                                   Placement(), kFlowOther);
}

void BonusMoney::RewardVideoFailed() {
  _moneyController->ShowVideoFailure();
  RwInFailed();
}

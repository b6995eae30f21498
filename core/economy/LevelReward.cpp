// MoneyController: what a won level earns, and its payment.
#include <algorithm>
#include <utility>

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiText.h"

namespace {

// Limits the picture and not the payment: a prize of 400 flies 25 icons and is still credited in
// full.
constexpr int kMostRewardIcons = 25;
constexpr float kStarAwardDelay = 2;
constexpr float kCountSeconds = 1;
// Head shots for a hundred kills: the middle tier lies between these two, both included. A share from 30 up
// to 31 would otherwise earn more stars than one from 31 to 80, so the middle tier starts at 30, and more
// head shots never earn fewer stars.
constexpr double kMiddleTierFrom = 30, kMiddleTierTo = 80;
constexpr float kMenuExitHeight = -5000, kMenuExitSeconds = 0.5f;

double PremiumFactor() { return Remote().SelectedPremiumLevel ? Remote().pick_level_reward_multiplier : 1; }

std::string Plus(int amount) { return "+" + ToText(amount); }

int Between(double from, double to, double share) { return ToInt(std::lerp(from, to, share)); }

void FlyReward(UIAnimation& flight, int count) {
  flight.SetSpawnNumber(std::clamp(count, 0, kMostRewardIcons));
  flight.CreateImage();
}

}  // namespace

// Money and stars take the multiplier here for display and payment alike, so that the two agree.
// Hammers are paid without it.
int MoneyController::Multiplied(int amount) const {
  return ToInt(MultplyResult * static_cast<float>(amount));
}

void MoneyController::SetStatsEarnMoneyAndStar() {
  // Head shots are paid on top of kills: 10 kills and 4 head shots earn 14 times KilledManPrice,
  // before the premium factor.
  const double paidHits = playerController->_headShootStat + playerController->_killedStat;
  EarnMoneyFromLevel = ToInt(unlockController->KilledManPrice * paidHits * PremiumFactor());
  EarnMoneyScore->SetText(Plus(EarnMoneyFromLevel));
  EarnHammerFromLevel = unlockController->_rewardHammer;
  EarnHammerScore->SetText(Plus(EarnHammerFromLevel));
  Show(HammerGroup);
  StartRoutine(AwardHeadShotStars());
}

Routine MoneyController::AwardHeadShotStars() {
  co_await Seconds{kStarAwardDelay};
  // The leading 1.0 makes the whole product a double, so a large reward cannot overflow int before
  // ToInt.
  const int icons = ToInt(1.0 * CalculateHeadShotToStar() * unlockController->_rewardStar);
  FlyReward(*UIAnimationBonusStarFromUi, icons);
  // The amount shows as the first star lands; with none to fly, it is known at once.
  if (icons > 0) {
    UIAnimationBonusStarFromUi->CompletedByOnBy.AddOnce(*this,
                                                        &MoneyController::AddStarFromHeadShotTextOutput);
  } else {
    AddStarFromHeadShotTextOutput();
  }
}

// Leaves the full star prize in EarnStarFromLevel and returns the factor without _rewardStar. In
// tier 2, with a premium factor of 1.5 and a reward of 5, the prize is 15 and the result 3. It
// works from the level's counts, so calling it again adds nothing up.
int MoneyController::CalculateHeadShotToStar() {
  const int kills = playerController->_killedStat;
  // A level without kills counts as a share of 100, which avoids dividing by zero and gives the
  // top tier.
  const double share = kills == 0 ? 100 : 100.0 * playerController->_headShootStat / kills;
  // Of 10 kills, 2 head shots give tier 1, 3 to 8 give tier 2, and 9 give tier 3.
  Result = share < kMiddleTierFrom ? 1 : share <= kMiddleTierTo ? 2 : 3;
  EarnStarFromLevel = ToInt(Result * PremiumFactor() * unlockController->_rewardStar);
  return ToInt(Result * PremiumFactor());
}

void MoneyController::AddStarFromHeadShotTextOutput() {
  // A star that lands after a quick claim must not put the unmultiplied number back.
  if (_claimStarted) return;
  CalculateHeadShotToStar();
  EarnStarScore->SetText(Plus(EarnStarFromLevel));
}

void MoneyController::MoneyMultplyScoreOutput() {
  // The exchange returns the old flag, so a second press starts neither another count nor another
  // claim.
  if (!std::exchange(_claimStarted, true)) StartRoutine(CountUpEarnings());
}

Routine MoneyController::CountUpEarnings() {
  // Worked out again because a claim can come before AwardHeadShotStars has finished its wait and
  // set the star prize.
  CalculateHeadShotToStar();
  co_await CountOver(kCountSeconds, [this](double share) {
    // With 200 earned and a multiplier of 3, a share of 0.5 shows 400.
    EarnMoneyScore->SetText(ToText(Between(EarnMoneyFromLevel, Multiplied(EarnMoneyFromLevel), share)));
    EarnStarScore->SetText(Plus(Between(EarnStarFromLevel, Multiplied(EarnStarFromLevel), share)));
  });
  co_await NextFrame{};
  unlockController->ClaimReward();
}

void MoneyController::AddWinValues(int HeadShot, int kill) {
  if (HeadShot > 0) HeadShotMoneyTransforToMoneyPoint(HeadShot);
  // The money total is fixed now, but the stars are multiplied later, so MultplyResult must be set
  // by this call and stay unchanged until Pay has read it.
  StartRoutine(FlyRewardIcons(kill, Multiplied(EarnMoneyFromLevel)));
}

Routine MoneyController::FlyRewardIcons(int killMoney, int totalMoney) {
  co_await Seconds{0.3f};
  KillMoneyTransforToMoneyPoint(killMoney);
  co_await Seconds{0.3f};
  // The payment runs as a routine of its own, so the star and hammer icons set off while it waits.
  MoneyTransferStart(totalMoney);
  co_await Seconds{0.2f};
  StarMoneyTransforToStarPoint(Multiplied(EarnStarFromLevel));
  co_await Seconds{0.2f};
  HammerTransforToHammerPoint(EarnHammerFromLevel);
}

void MoneyController::HeadShotMoneyTransforToMoneyPoint(int count) {
  FlyReward(*uIAnimationForHeadShot, count);
}
void MoneyController::KillMoneyTransforToMoneyPoint(int count) { FlyReward(*uIAnimationForKill, count); }
void MoneyController::StarMoneyTransforToStarPoint(int count) { FlyReward(*uIAnimationForStar, count); }
void MoneyController::HammerTransforToHammerPoint(int count) { FlyReward(*uIAnimationForHammer, count); }

void MoneyController::MoneyTransferStart(int value) {
  // The two speeds serve as seconds here: 0.5 and 1 hold the payment back for 1.5 s.
  StartRoutine(Pay(value, uIAnimationForHeadShot->FirstMoveSpeed + uIAnimationForHeadShot->MoveSpeed));
}

Routine MoneyController::Pay(int money, float delay) {
  co_await Seconds{delay};
  const int stars = Multiplied(EarnStarFromLevel);
  ShowCounter(MoneyType::Hammer);
  // Only the texts move during the count. The balances wait for the Credit calls below, because
  // ShowOnTheWay starts from the balance at every step and would otherwise count the prize twice.
  co_await CountOver(kCountSeconds, [=, this](double share) {
    ShowOnTheWay(MoneyType::Money, money, share);
    ShowOnTheWay(MoneyType::Star, stars, share);
  });
  Credit(MoneyType::Money, money);
  Credit(MoneyType::Star, stars);
  Credit(MoneyType::Hammer, EarnHammerFromLevel);
  co_await Seconds{0.2f};
  unlockController->ClaimAnimFinished();
  // Comes after all three credits, so that one save covers them.
  SaveScoreValues();
}

// What the currency would come to, or nothing if a negative prize would take it below zero.
std::optional<int> MoneyController::TotalWith(MoneyType type, int amount) const {
  // Added as doubles, so the sum cannot overflow int. A balance of 50 and a prize of -80 make -30,
  // which gives nothing.
  const int total = ToInt(static_cast<double>(AssetOf(type).Value) + amount);
  return total < 0 ? std::nullopt : std::optional(total);
}

void MoneyController::ShowOnTheWay(MoneyType type, int amount, double share) {
  const int from = AssetOf(type).Value;
  // For a refused prize the target is the present balance, so the counter stands still, just as
  // Credit will leave it.
  TextOf(type).SetText(ToText(Between(from, TotalWith(type, amount).value_or(from), share)));
}

void MoneyController::Credit(MoneyType type, int amount) {
  const std::optional<int> total = TotalWith(type, amount);
  if (!total) return;
  AssetOf(type).Value = *total;
  ShowCounter(type);
  _OstraAnalytics->TrackResource(true, NameOf(type), amount, "Level", "Win-" + std::string(NameOf(type)),
                                 kFlowProgression);
}

void MoneyController::SwitchWinMenuWith02() {
  // The second menu waits for the slide to end, so the first is hidden only after it has moved
  // away.
  tween::MoveLocalY(*Menu01Win, kMenuExitHeight, kMenuExitSeconds).OwnedBy(*this).OnComplete([this] {
    ActivateMenu02();
  });
}

void MoneyController::ActivateMenu02() {
  Hide(Menu01Win);
  Show(Menu02Win);
}

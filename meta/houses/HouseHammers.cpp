// HouseController: hammers for a video, and hammers for stars.
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/timers/TimerDay.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseKeys.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// Names both halves of a purchase in analytics, the stars paid and the hammers gained.
constexpr char kPurchaseItem[] = "BuyHammerWithStarButton";
constexpr float kCountSeconds = 0.3f;
// Limits the icons, not the amount: 50 hammers fly as 20 icons, 7 as 7, and 0 still as 1.
constexpr int kMostIcons = 20;

// A flight of none would never land.
int IconsFor(int amount) { return std::clamp(amount, 1, kMostIcons); }

}  // namespace

void HouseController::CreditHammers(int count) {
  int& hammers = _moneyController->Hammer->Value;
  // The sum is made in double, so that it cannot overflow an int before ToInt turns it back. A
  // negative count adds nothing.
  hammers = ToInt(static_cast<double>(hammers) + std::max(count, 0));
  _moneyController->SaveScoreValues();
}

void HouseController::OpenHouse() { _ostraAnalytics->SuggestedRewardedAd("GetHammerFromHouseButton"); }

void HouseController::GetSuccessHamersFromClaim() {
  // Read once, so that the credit, the report and the flight all use the same amount.
  const int amount = Remote().meta_hammers_rv_amount;
  CreditHammers(amount);
  _ostraAnalytics->TrackResource(true, "Hammer", static_cast<float>(amount), kHouseItem,
                                 "GetHammerFromHouseButton-RW", kFlowRewardedVideo);
  WatchAdButtonAnimation->Fly(_moneyController->IconOf(MoneyType::Hammer), IconsFor(amount), *this,
                              [this] { SaveNewHammerCount(); });
  // Not at the landing: until then the button could be pressed again, or the house left without a cooldown.
  TimerStartForButton();
}

void HouseController::TimerStartForButton() { HammerAdsTimer->StartTimer(); }

// The end of both ways to gain hammers, by video and by stars. CreditHammers has already added
// them, so nothing is added here.
void HouseController::SaveNewHammerCount() {
  _moneyController->SaveScoreValues();
  _moneyController->UpdateScores();
}

void HouseController::SetStarHammerButtonInStart() {
  // Keeps a repeated call from leaving two handlers, with which one tap would buy twice.
  BuyHammerWithStarButton->Clicked.Clear();
  BuyHammerWithStarButton->Clicked.Add(*this, &HouseController::BuyHammerWithStar);
  StarRequiredText->SetText(ToText(StarNumber));
  HammerText->SetText(ToText(HammerNumber));
}

void HouseController::BuyHammerWithStar() {
  MoneyController& hub = *_moneyController;
  // The exact price is enough: at a price of 10, a player with 10 stars buys and keeps 0, while
  // one with 9 gets the window.
  if (hub.Star->Value < StarNumber) return Show(hub.StarNotEnough);

  hub.UpdateStarScore(StarNumber, kCountSeconds, 0);
  // Taken before CreditHammers, whose save then writes the payment and the hammers together.
  hub.Star->Value -= StarNumber;
  CreditHammers(HammerNumber);
  _ostraAnalytics->TrackResource(false, "Star", static_cast<float>(StarNumber), kHouseItem, kPurchaseItem,
                                 kFlowOther);
  // Stays off through both flights, first the stars and then the hammers, until
  // TransferScoreCompleted turns it on again. A second purchase therefore cannot start while the
  // icons of this one are in the air.
  BuyHammerWithStarButton->interactable = false;
  hub.UIAnimationStarFromUi->Fly(StarImagePosition->Object(), IconsFor(StarNumber), *this,
                                 [this] { StarAnimCompleted(); });
  hub._TransitionSound->Play(Object());
}

void HouseController::StarAnimCompleted() {
  _ostraAnalytics->TrackResource(true, "Hammer", static_cast<float>(HammerNumber), kHouseItem, kPurchaseItem,
                                 kFlowOther);
  HammerAnimation->Fly(_moneyController->IconOf(MoneyType::Hammer), IconsFor(HammerNumber), *this,
                       [this] { TransferScoreCompleted(); });
  _moneyController->_TransitionSound->Play(Object());
}

void HouseController::TransferScoreCompleted() {
  SaveNewHammerCount();
  BuyHammerWithStarButton->interactable = true;
}

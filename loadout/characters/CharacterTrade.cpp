// CharacterSettings: buying a character with stars, and upgrading him for money or a rewarded video.
#include <algorithm>

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "loadout/characters/CharacterButtonCreater.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/upgrades/UpgradeSteps.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiText.h"

namespace {

constexpr char kStepKey[] = "CharacterUpgradeMultiplierForRW";
constexpr char kPlacement[] = "Character-Upgrade";
constexpr int kFlyingStars = 20;
constexpr Color kTooDear{1, 0, 0, 1};
// Channels run from 0 to 1, so 235 of 255 is about 0.92.
constexpr Color kAffordable{1, 235.f / 255, 4.f / 255, 1};

}  // namespace

void CharacterSettings::OfferUpgrade(int index) {
  // The view can be redrawn while the button is still growing. The running tween is ended first,
  // or two would set the scale at once.
  tween::KillAll(UpgradeButton->Object());
  tween::ScaleFrom(UpgradeButton->Object(), 0, kUpgradeButtonScale, 0.5f).Eased(Ease::OutBack);
  CheckUpgradeButtonColor(index);
}

void CharacterSettings::CheckUpgradeButtonColor(int index) {
  // Money equal to the price is enough. The outcome decides what a click does: pay for one level,
  // or ask for a video.
  const bool affordable = _moneyController->Money->Value >= Character(index)._UpdatePrice;
  UpgradePriceText->color = affordable ? kAffordable : kTooDear;
  Show(UpgradeAdsImage, !affordable);
  // This also takes up a step saved in an earlier scene.
  UpdateRewardedMultiplierUI();
  Event<>& clicked = UpgradeButton->Clicked;
  clicked.Clear();
  if (!affordable) {
    clicked.Add(*this, &CharacterSettings::ShowRewardedCharacterUpgrade);
    // Reported whenever the button is set up for a video, not when it is clicked.
    _moneyController->_OstraAnalytics->SuggestedRewardedAd(kPlacement);
    return;
  }

  // The flag tells the two ways apart: false for this paid upgrade, true for those that a video
  // grants.
  clicked.Add(*_characterManager, &CharacterManager::IncreaseLevel, false);
  clicked.Add(*this, &CharacterSettings::UpdateSelectedCharacter);
  // Being able to pay ends the run of videos. With a saved step of 2, the field and the stored
  // value both go back to 0, so the next video grants one upgrade instead of three. The stored
  // value has to change too, or UpdateRewardedMultiplierUI would bring the old step back.
  if (CharacterUpgradeMultiplierForRW == 0) return;
  CharacterUpgradeMultiplierForRW = 0;
  Preferences::SetInt(kStepKey, 0);
  Hide(RWMultiplierText->Object());
  Log::Info("CharacterUpgradeMultiplierForRW : reset");
}

void CharacterSettings::ShowRewardedCharacterUpgrade() {
  _moneyController->RequestVideo(*this, kPlacement,
                                 {.rewarded = [this] { RewardVideoSuccessForPlayerUpgrade(); },
                                  .failed = [this] { RewardVideoFailedForPlayerUpgrade(); },
                                  .closed = [this] { RewardVideoClosedForPlayerUpgrade(); }});
}

void CharacterSettings::RewardVideoSuccessForPlayerUpgrade() {
  // Step 0 grants one upgrade and step 2 three; a negative step counts as 0. The number is fixed
  // before the redraw below, which can reload or reset the step.
  const int upgrades = std::max(CharacterUpgradeMultiplierForRW, 0) + 1;
  for (int i = 0; i < upgrades; ++i) _characterManager->IncreaseLevel(true);
  UpdateSelectedCharacter();
  // Advancing comes after the redraw, as CheckUpgradeButtonColor may have set the step to 0 there.
  RewardedMultiplier();
}

// No upgrade is granted and the step stays as it was, so a later video is worth just as much.
void CharacterSettings::RewardVideoFailedForPlayerUpgrade() { StopHearingVideo(*this); }

void CharacterSettings::RewardedMultiplier() {
  VideoUpgradeStep::Advance(kStepKey, CharacterUpgradeMultiplierForRW, *RWMultiplierText);
}

void CharacterSettings::UpdateRewardedMultiplierUI() {
  VideoUpgradeStep::ShowSaved(kStepKey, CharacterUpgradeMultiplierForRW, *RWMultiplierText);
}

void CharacterSettings::OfferPurchase(int index) {
  const int price = Character(index)._BuyPrice;
  const bool affordable = _moneyController->Star->Value >= price;
  PriceText->SetText(ToText(price));
  PriceText->color = affordable ? kWhite : kTooDear;
  // The shine is optional; a button without one is simply left as it is.
  if (auto* shine = PurchaseButton->Object().Find<Shine>()) shine->SetEnabled(affordable);
  PurchaseButton->Clicked.Clear();
  PurchaseButton->Clicked.Add(*this, &CharacterSettings::PurchaseCharacter, index);
}

void CharacterSettings::PurchaseCharacter(int index) {
  // One purchase at a time: further clicks while the stars fly are ignored, so neither the
  // animation nor the listener is started twice.
  if (_pendingPurchase >= 0) return;
  MoneyController& hub = *_moneyController;
  const int price = Character(index)._BuyPrice;
  if (hub.Star->Value < price) return FailUpgrade();

  // The index is remembered because the completion event brings none, and FinishPendingPurchase
  // has to know whom to unlock.
  _pendingPurchase = index;
  hub.ScoreStarUpdateWithAnimation(PurchaseButton->Object(), price, kFlyingStars);
  hub.UIAnimationStarFromUi->CompletedTransfer.Add(*this, &CharacterSettings::FinishPendingPurchase);
  Play(StarTransferSound);
}

// Leaving the view also ends the wait: the stars may never land once their counter is hidden.
void CharacterSettings::FinishPendingPurchase() {
  // Index 0 is a real character, so only a negative value means that nothing is pending. This
  // makes the call harmless when the view closes without a purchase.
  if (_pendingPurchase >= 0 && _moneyController) PurchaseTransferCompleted(_pendingPurchase);
}

void CharacterSettings::PurchaseTransferCompleted(int index) {
  MoneyController& hub = *_moneyController;
  // The listener and the pending index go before any of the returns below, so a refused purchase
  // does not block the next one and a later transfer does not complete this one again.
  hub.UIAnimationStarFromUi->CompletedTransfer.Remove(*this);
  _pendingPurchase = -1;
  CharacterData& character = Character(index);
  // A character who is already unlocked is not charged for.
  if (character._unlocked) return;
  // The click checked the stars, but they may have changed in flight: with 60 stars and a price of
  // 50, spending 20 meanwhile leaves 40, and the purchase is refused.
  if (hub.Star->Value < character._BuyPrice) {  // spent on a hat meanwhile
    hub.UpdateScores();
    return FailUpgrade();
  }

  hub.Star->DecreaseValue(character._BuyPrice);
  hub._OstraAnalytics->TrackResource(false, "Star", character._BuyPrice, "Character",
                                     character._characterFullName, kFlowOther);
  hub.UpdateScores();
  hub.SaveScoreValues();
  // Unlocking and selecting precede the redraw, so that CheckButton finds him owned and does not
  // offer him for sale again.
  character._unlocked = true;
  _characterManager->CharacterSelection(index);
  ShowCurrentStatSelectedCharacter(index);
  SelectEffect();
  _characterButtonCreater->UpdateCharacterUI(index);
}

/*
 * Sells stat upgrades and a bandage, each for money or, when that is short, for a rewarded video.
 * A press either pays and takes effect at once or asks for a video, whose callback grants the same
 * thing later. Afterwards the buttons are checked again, since spending on one can make another
 * too dear. A button whose stat is at its top, or whose bandage has no more to heal, is retired.
 */
#include "loadout/stats/UpgradeManager.h"

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "loadout/hats/PlayerPreview.h"
#include "loadout/stats/UpgradeButton.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/upgrades/KRV_LevelSystem.h"

namespace {

constexpr char kPlacementPrefix[] = "UpgradeReward Name : ";
// Of the maximum health: what a bandage heals, and the most with which one is offered.
constexpr float kBandageShare = 0.75f;

UpgradeButton& LookOf(UiButton& button) { return button.Object().Get<UpgradeButton>(); }

// Turning interactable off is also the mark by which CheckMoneyForAllButton passes over a finished
// button; nothing here turns it on again.
void Retire(UiButton& button) {
  LookOf(button).UpgradeButtonCompleted();
  button.interactable = false;
}

void ShowPriceOrVideo(UiButton& button, bool affordable) {
  affordable ? LookOf(button).UpgradeButtonActive() : LookOf(button).UpgradeButtonDeactive();
}

}  // namespace

std::array<UpgradeManager::Stat, 3> UpgradeManager::Stats() const {
  // The names are the keys by which the level system and the analytics know the stats, so they are
  // more than labels.
  return {{{"Life", *LifeButton}, {"AimSpeed", *AimSpeedButton}, {"ReloadSpeed", *ReloadSpeedButton}}};
}

void UpgradeManager::SetButtons() {
  for (const Stat& stat : Stats()) {
    // The name is bound to the listener, so one Upgrade method serves all three buttons.
    stat.button.Clicked.Add(*this, &UpgradeManager::Upgrade, std::string{stat.name});
    stat.button.Clicked.Add(*playerPreview, &PlayerPreview::SetPlayerStats);
  }
  CheckMoneyForAllButton();
}

void UpgradeManager::CheckMoneyForAllButton() {
  for (const Stat& stat : Stats()) {
    // A stat at its top must not offer a video that grants nothing.
    if (!levelSystem->CanRise(stat.name)) Retire(stat.button);
    // Tested after Retire, so a stat just found at its top keeps its completed look.
    if (stat.button.interactable) ShowPriceOrVideo(stat.button, levelSystem->IsEnoughMoney(stat.name));
  }
  if (BandageButton->interactable) ShowPriceOrVideo(*BandageButton, CanPayForBandage());
}

void UpgradeManager::Upgrade(const std::string& name) {
  // The money is looked at again at the press, so the look of the button does not decide how it is
  // paid.
  if (levelSystem->IsEnoughMoney(name)) {
    levelSystem->IncreaseLevel(name);
    SaveMoney();
    Analytics->TrackUpgrade(name, "Money");
  } else {
    // Set before the request, because RewardShowSucceeded reads it to learn which stat to raise.
    // The bandage uses the same field for its own videos.
    UpgradeNameCache = name;
    moneyController->RequestVideo(*this, kPlacementPrefix + name,
                                  {.rewarded = [this] { RewardShowSucceeded(); },
                                   .failed = [this] { RewardShowFailed(); },
                                   .closed = [this] { RewardShowClosed(); }});
  }
  CheckMoneyForAllButton();
}

void UpgradeManager::SaveMoney() {
  moneyController->UpdateScores();
  moneyController->SaveScoreValues();
}

void UpgradeManager::RewardShowSucceeded() {
  levelSystem->IncreaseLevelWithRewarded(UpgradeNameCache);
  Analytics->TrackUpgrade(UpgradeNameCache, "UpgradeWithReward Name : " + UpgradeNameCache);
  // The refresh tied to the press may have run before the reward came, so the panel is written
  // again here.
  playerPreview->SetPlayerStats();
  CheckMoneyForAllButton();
}

void UpgradeManager::RewardShowFailed() { Log::Info("Reward Show Failed"); }

void UpgradeManager::RewardShowClosed() { Log::Info("Reward Show Closed"); }

void UpgradeManager::ChangeAllButtonsAsRewardedButton(const std::string& Name) {
  for (const Stat& stat : Stats()) {
    if (!LookOf(stat.button)._used) LookOf(stat.button).UpgradeButtonDeactive();
    // Comes after the video look, so the named stat ends as completed, even if its button is
    // marked _used.
    if (stat.name == Name) Retire(stat.button);
  }
}

KRV_Health& UpgradeManager::Health() const { return *_playerController->_health; }

// With a maximum of 100 the bandage is offered at 75 health but not at 76.
bool UpgradeManager::NeedsBandage() const { return Health().HealthAi() <= kBandageShare * Health().Max; }

bool UpgradeManager::CanPayForBandage() const { return moneyController->Money->Value >= _BandagePrice; }

void UpgradeManager::SetBandageButton() {
  const bool healthCarriesOver = Remote().ProgressPlayerHealthSystem == 1;
  // All three conditions must hold: health is kept between levels, it is low enough, and the level
  // is no boss level.
  if (!healthCarriesOver || !NeedsBandage() || _levelProgressController->IsBossLevel()) return;
  ResultHealthText->SetText("+25");
  Show(_BandageGroup);
  Hide(_AimSpeedGroup);
  _MoneyText->SetText(ToText(_BandagePrice));
  // The parent is set first, because the position that follows is relative to the window.
  HealthBarGroup->SetParent(UpgradeWindow.Get());
  HealthBarGroup->SetLocalPosition(HealthBarPosition);
  Show(HealthBarGroup);
}

void UpgradeManager::AddHealthToPlayer(Ref<UpgradeButton> upgradeButton) {
  // At full health neither money nor a video is spent.
  if (Health().HealthAi() >= Health().Max) return;
  if (CanPayForBandage()) {
    moneyController->Money->DecreaseValue(_BandagePrice);
    SaveMoney();
    UpdateHealth();
  } else {
    UpgradeNameCache = Object().name;
    moneyController->RequestVideo(*this, kPlacementPrefix + UpgradeNameCache,
                                  {.rewarded = [this] { RewardShowHealthSucceeded(); },
                                   .failed = [this] { RewardShowHealthFailed(); },
                                   .closed = [this] { RewardShowHealthRWClose(); }});
  }
  CheckMoneyForAllButton();
  // Follows the general check, which knows only price or video for the bandage, and retires the
  // button if health is now full.
  ShowBandageState(*upgradeButton->_button);
}

void UpgradeManager::ShowBandageState(UiButton& button) const {
  if (Health().HealthAi() >= Health().Max) return Retire(button);
  ShowPriceOrVideo(button, CanPayForBandage());
}

void UpgradeManager::UpdateHealth() {
  // A maximum of 100 gives an increase of 75. The share is taken of the maximum and not of what is
  // missing.
  Health().HealthIncrease(ToInt(kBandageShare * Health().Max));
  Health().UpdateHealthBar();
  // Saved after the increase, so the stored health includes the bandage.
  Preferences::SetInt(PlayerController::kHealthKey, Health().HealthAi());
}

void UpgradeManager::RewardShowHealthSucceeded() {
  UpdateHealth();
  ShowBandageState(*BandageButton);
}

void UpgradeManager::RewardShowHealthRWClose() { StopHearingVideo(*this); }

void UpgradeManager::Test() const {
  if (NeedsBandage()) Log::Info("Successs!!");
}

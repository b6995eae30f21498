// The stat-upgrade screen. It raises life, aim speed and reload speed for money or a rewarded video and, when
// health carries over between levels, sells a bandage.
#pragma once

#include <array>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class KRV_Health;
class LevelProgressController;
class MoneyController;
class OstraAnalytics;
class PlayerController;
class PlayerPreview;
class SaveLoadManager;
class UiButton;
class UiText;
class UpgradeButton;
namespace KRV_Tools::AI {
class KRV_LevelSystem;
}

class UpgradeManager : public Component {
 public:
  // The stats.

  void SetButtons();
  void CheckMoneyForAllButton();
  void Upgrade(const std::string& name);
  void RewardShowSucceeded();
  void RewardShowFailed();
  void RewardShowClosed();
  // The stat `Name` is done, and the other two show videos.
  void ChangeAllButtonsAsRewardedButton(const std::string& Name);

  // The bandage.

  // Offers it in place of the aim upgrade, if it is due.
  void SetBandageButton();
  void AddHealthToPlayer(Ref<UpgradeButton> upgradeButton);
  void UpdateHealth();
  void RewardShowHealthSucceeded();
  void RewardShowHealthFailed() { RewardShowFailed(); }
  void RewardShowHealthRWClose();
  void Test() const;

  Ref<KRV_Tools::AI::KRV_LevelSystem> levelSystem;
  Ref<PlayerPreview> playerPreview;
  Ref<PlayerController> _playerController;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<LevelProgressController> _levelProgressController;
  Ref<MoneyController> moneyController;
  Ref<OstraAnalytics> Analytics;
  // Each of the four buttons has an `UpgradeButton` beside it.
  Ref<UiButton> LifeButton, AimSpeedButton, ReloadSpeedButton;
  std::string UpgradeNameCache;  // what the running video is for
  Ref<UiText> ResultHealthText, _MoneyText;
  Ref<SceneObject> _BandageGroup, _AimSpeedGroup;
  Ref<UiButton> BandageButton;
  Ref<SceneObject> UpgradeWindow, HealthBarGroup;
  Vec3 HealthBarPosition{0};  // in the window
  int _BandagePrice = 0;

 private:
  struct Stat {
    const char* name;
    UiButton& button;
  };

  void OnStart() override { SetButtons(); }

  std::array<Stat, 3> Stats() const;
  KRV_Health& Health() const;
  bool NeedsBandage() const;
  bool CanPayForBandage() const;
  void ShowBandageState(UiButton& button) const;
  void SaveMoney();
};

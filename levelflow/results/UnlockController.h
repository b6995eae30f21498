#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

class CharacterSettings;
class EnemyLevelManager;
class MenuController;
class MoneyController;
class Multiplicator;
class OstraAdIntegration;
class OstraAnalytics;
class PlayerController;
class PlayerPreviewButtonCreater;
class PlayerPreviewData;
class Sprite;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class UpgradeManager;
class WeaponDataCenter;
class WeaponManager;
class WeaponPreview;
namespace KRV_Tools::Events {
class CustomEvent;
}

// Runs a level scene's win and fail screens: statistics and league XP, the level advance, the multiplier's
// video and the claim, the hat that wins fill a bar towards, revive and skip, and the way on to the next
// level. Each group of operations below has a source file of its own.
class UnlockController : public Component {
 public:
  void UpdatePrizeValuesFromJsonList();
  // The first weapon of that name; for an unknown name, the last answer.
  int ReturnWeaponIndexByNameNoKind(std::string_view name);
  void OpenMap();
  void RemoveAllSAveFiles();

  // The first win screen.

  // Only the first call counts, so that a level is advanced once.
  void Win();
  // Enemy hits for a hundred shots.
  int Accuracy();
  void CheckRewardedVideoSuccess();
  void RewardVideoSuccessForWinMultiplier();
  void RewardVideoFailedForWinMultiplier();
  void RewardVideoClosedForWinMultiplier() {}
  void ShowAdsAfterWin();
  // Starts the count-up with whatever factor the currency hub holds, and takes the two buttons away.
  void CalculateClaim();
  void ClaimReward();
  int KilledManCalculator() const;
  void ClaimAnimFinished();

  // The second win screen and its hat.

  void WinSecondScreen();
  void OpenPrizeWindow();
  void RewardVideoSuccessFromClaim();
  void RewardVideoFailedForClaimSkin() {}
  void RewardVideoClosedForClaimSkin() {}
  void GetNextWeaponAndClaimIt() {}
  // Despite its name: the first hat not yet owned.
  int ShowNextWeapon();

  // The fail screen.

  void FailScreenShowNormal();
  void FailScreenShowProgress() { FailScreenShowNormal(); }
  void CheckFailWindowForProgress();
  void RewardVideoSuccessForRevive();
  void RewardVideoFailedForRevive() {}
  void RewardVideoClosedForRevive();
  void ReviveUnlocked() {}
  void RewardVideoSuccessForSkipLevel();
  void RewardVideoFailedForSkipLevel();
  void RewardVideoClosedForSkipLevel() {}
  void SkipLevel() {}
  void CheckFailAds();

  // Between levels.

  void UpgradeWindowCheck();
  void UpgradeWindowContinue();
  void IgnorePickLevelFunc();
  Ref<Sprite> ReturnChestRoomHatImage();
  void ChestRoomHatUnlock();
  Ref<Sprite> ReturnChestRoomGunImage();
  void ChestRoomWeaponUnlock();

  // This level's prizes.
  int KilledManPrice = 10;
  int _rewardHammer = 1;
  int _rewardStar = 1;

  int _unlockedProgress = 0;  // the hat bar, 0 to 100
  float _progressBarCompletedTime = 1;
  int FreeGunNumberForRW = 6;

  Ref<WeaponManager> _weaponManager;
  Ref<Multiplicator> _multiplicator;
  Ref<UpgradeManager> _upgradeManager;
  Ref<WeaponDataCenter> weaponDataCenter;
  Ref<PlayerPreviewButtonCreater> _playerPreviewButtonCreater_Hats;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<PlayerController> _playerController;
  Ref<EnemyLevelManager> enemyLevelManager;
  Ref<MoneyController> moneyController;
  Ref<CharacterSettings> _characterSettings;
  Ref<MenuController> menuController;

  Ref<UiText> _headShootNumber, _killNumber, _accuracyNumber, _PercentNumber;
  Ref<UiImage> _skinPrizePreview;
  Ref<KRV_Tools::Events::CustomEvent> FailEvent;
  Ref<WeaponPreview> _WeaponPreview;
  Ref<KRVIntVariables> _Money;
  Ref<KRVBoolVariables> MapValue;  // set once the first chapter is over
  Ref<SceneObject> MapObject, SagaMap;
  Ref<SceneObject> StarGameWanted;
  Ref<SceneObject> UpgradeWindow;
  Ref<UiImage> _UnlockProgressBar, _UnlockProgressBarShadow;
  Ref<SceneObject> PrizeWindow;
  Ref<UiImage> _prizeImage;
  Ref<UiText> _prizeName;  // under the picture, as the hat shop's card names it
  Ref<SceneObject> _prizepreviewWindow;
  Ref<UiImage> _prizePreviewImage;
  Ref<UiText> _prizePreviewName;
  Ref<SceneObject> FailScreenWindow;
  Ref<SceneObject> _FailNormalButtons, _FailProgressButtons;
  Ref<KRV_Tools::Events::CustomEvent> ReviveSuccessEvent;
  Ref<SceneObject> _NextButton;
  Ref<SceneObject> InGameButtonRoot;
  Ref<SceneObject> _HousePrize;
  Ref<SceneObject> HardLevelObject;
  Ref<UiText> HardLevelMultiplierText;
  Ref<UiButton> NoThanksButton, MultiplierButton;
  Ref<OstraAdIntegration> _ostraAdIntegration;  // the multiplier's

  int _PickedSkinIndex = 0;  // the hat on offer
  bool ReviveRewardSuccess = false, MultiplierSuccess = false;
  Event<> ClaimAnimFinishedEvent;
  int newXPTransitionValue = 0;
  int UnlockHatValue = 25;  // the hat bar's step
  int _ShowNextWeapon = 0;
  int _pickIndex = 0;  // level starts with the current hat
  int _pick = 1;       // the current hat
  bool isAllUnlocked = false;
  int unlockedCount = 0;
  int _returnweaponIndexNoKind = 0;
  int _accuracy = 0;

 private:
  void OnWake() override;
  void OnStart() override;

  int LevelNumber() const;
  OstraAnalytics& Analytics() const;

  // The first win screen.
  void SetStat();
  void AwardLeagueXP();
  void ShowMultiplierVideo();
  void EndMultiplierVideo(std::string_view outcome);
  void GrantHouseBooster();

  // The hat.
  static constexpr int kStartsPerHat = 4;
  void LoadHatState();
  void SaveHatState() const;
  // Keeps a hat for four level starts, then moves on to the next one that can be won. Returns `_pick`.
  int PickHat();
  PlayerPreviewData& HatOnOffer() const;
  void ShowHatOnOffer();
  // Owned, worn and saved.
  void GrantHatOnOffer();
  Routine RunSecondScreen();
  Routine MoveHatBar();
  void ShowHatProgress(int progress);
  void FinishHatBar();

  // Between levels.
  void OfferAfterBoss();
  void OfferAfterOrdinaryLevel();

  bool _offerDecided = false;
  bool _levelDecided = false;  // won or skipped
  bool _claimed = false;
  bool _hotVideo = false;
};

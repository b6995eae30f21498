#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"

class AudioSource;
class Canvas;
class CharacterManager;
class DualController;
class EnemyLevelManager;
class KRV_AudioEvent;
class LevelProgressController;
class MainMenuButtonAnim;
class MenuController;
class MoneyController;
class ObjectTemplate;
class OstraAnalytics;
class PlayerController;
class SaveLoadManager;
class TweenPlayer;
class UiButton;
class UiImage;
class UiParticles;
class UiText;
class UnlockController;
class WeaponData;
class WeaponManager;
namespace KRV_Tools::Audio {
class KRVMusicManager;
}
namespace KRV_Tools::Events {
class CustomEvent;
}

// A level scene's window manager. It prepares the home screen, leads from the battle button through the
// pre-level windows to the level's start, and puts up the windows and overlays that come during and after a
// level. Each group of operations below has a source file of its own.
class UiWindowManager : public Component {
 public:
  // The home screen.

  // The toast. The message is also its own translation term.
  void ShowMessage(const std::string& message);
  void CheckUnlockWeaponWarn();
  void CheckWifi();
  void OpenBoosterWindowInMenu();
  void InstantiateBonusStarRewardMainWindow();
  void Test(float value);

  // The level start: each of these leads on to the next, at once or through its window.

  void ChallengeWindowCheckInStart();
  void CreatePickLevelWindow();
  void CreateBoosterWindow();
  void StartLevelNow();
  // These count a won level towards the next showing of their window.
  void PickLevelIncrementFunc();
  void BoosterIncrement();

  // The win and fail screens.

  void MoveWinScreen();
  void MoveFailScreen();
  void CreateDefeatWindow();
  void BossWinScreen();
  void ChallengeWindowCheckInWin();
  void HotEOLCheck();
  void HotEOLLevelIndexIncrease();
  void HotEOLLevelIndexReset() {}
  void ActivateHotEOL();
  void HotEOLObjectActivate() { ActivateHotEOL(); }
  // A second fail in a row on one level suggests a character upgrade.
  void FailScreenUpgradeCheck();

  // Offers between levels.

  void GunOfferWindowCheck(int weapon);
  void GunUpgradePackCheck();
  // Into the chest room if it can open, or else straight on like the next two.
  void GoOn();
  // To the next level, or from a picked level back to the saved one. Only the first call counts.
  void NoThanks();
  void GunUpgradePackNoThanks() { NoThanks(); }
  void ChestRoomIncreaseLevelIndex();
  void ChestRoomTryToOpen();
  void ResetChestRoom();
  void NoOfferStarCheck();
  void CharacterUnlockWindowOpen(int characterIndex);
  void DisableGunShopWindow();
  void GunWindowPreviewChange();

  // Overlays on a running level.

  void DuelCounterStart();
  void DuelStartNow();
  void BossTextAnimationStart();
  void HealPackTutorial();
  void DeadEyeTutorial();
  void GetTouchPointOnTheScreen(Vec3 worldPosition);
  void SpawnBulletDustEffect(SceneObject& transform);

  int LevelNumber() const;

  // Peers.
  Ref<PlayerController> _playerController;
  Ref<UnlockController> _unlockController;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MoneyController> _moneyController;
  Ref<EnemyLevelManager> _enemyLevelManager;
  Ref<WeaponManager> _weaponManager;
  Ref<OstraAnalytics> _ostraAnalytics;
  Ref<MenuController> _menuController;
  Ref<CharacterManager> _characterManager;
  Ref<LevelProgressController> _levelProgressController;
  Ref<KRV_Tools::Audio::KRVMusicManager> KrvMusicManager1, KrvMusicManager2;

  // What kind of scene this is.
  bool _ChallengeMode = false;
  bool _SelectableCharacter = false;
  bool ChineseBuild = false;
  bool DuelMode = false;

  // The counters, and the places for windows.
  Ref<SceneObject> UIScoreGroupRoot, UIScoreGroup, UIScoreRestartButton, KeyGroup;
  Ref<UiImage> MoneyImage, StarImage, HammerImage, KeyImage;
  Ref<Canvas> UICanvas03;  // the top canvas
  Ref<SceneObject> UnderLoadingParent, UnderScoreParent;
  Ref<ObjectTemplate> MessageWindow;
  Ref<KRV_AudioEvent> _ButtonClickSound;

  // The home screen.
  Ref<SceneObject> StartGameWantedImage, ChallengeWindow, BackgroundWindow, MenuButtons, MainMenuRoot;
  Ref<UiButton> AcceptButton;  // the battle button
  Ref<SceneObject> StoryWindow;
  Ref<UiText> UpgradeTipText;
  Ref<SceneObject> UpgradeButtonPoint;
  Ref<SceneObject> SelectableCharacterWindow;
  Ref<SceneObject> DailyQuestButton;
  Ref<SceneObject> BoosterMainMenuButton, BoosterButtonUnlockPart, BoosterButtonLockPart;
  Ref<UiText> UnlockLevelBoosterText;
  Ref<SceneObject> LeagueButton;
  Ref<MainMenuButtonAnim> LeagueButtonAnim;
  Ref<SceneObject> PremiumLevelInStart;
  Ref<UiText> PremiumLevelInStartMultiplierText;
  Ref<SceneObject> WifiWarningWindow;
  Ref<ObjectTemplate> SocialMediaWindow;
  std::string firstCommunityAddress, secondCommunityAddress;
  Ref<ObjectTemplate> BonusStarRewardMainWindow;
  Ref<SceneObject> BonusStarRewardWindowParent;
  Vec2 _LocationPositionMain{0};
  Ref<SceneObject> BonusStarRewardMainWindowInstance;

  // The level start.
  Ref<KRV_Tools::Events::CustomEvent> LevelStartEvent;
  Ref<KRV_AudioEvent> _battleStartSound;
  Ref<ObjectTemplate> PickLevelWindow, BoosterWindow;
  std::vector<std::string> HorseLevels, TrainLevels;  // scene names
  Ref<SceneObject> PickLevelWindowClone;
  int PickLevelIncrement = 0, BoosterWindowIncrement = 0;  // won levels since the window; 0 = due
  int CurrentRotationLevel = 0;                            // 1 hard, 2 horse, 3 train

  // The level-progress strip and its three places.
  Ref<SceneObject> LevelProgressWindow;
  Ref<SceneObject> WinScreenPoint, StartScreenPoint, FailScreenPoint;
  float BossWinScreenPosY = 0, FailScreenPosY = -400;

  // The win and fail screens.
  Ref<SceneObject> ProgressBarWeapon, ChallangeMissionPosition;
  Ref<SceneObject> LevelNumberInWinScreen, BonusLevelTextInWinScreen;
  Ref<SceneObject> LeagueWinScreenXP;
  Ref<UiText> LeagueWinScreenXPText;
  std::vector<Ref<SceneObject>> HotEOLObjects, MultiplierSettings;
  Ref<TweenPlayer> NoThanksButton;
  Ref<SceneObject> OutPutObjects;
  Ref<UiText> NoThanksButtonText;
  Ref<SceneObject> ReviveButton, ReviveButton2, ProgressionBar, ProgressionBar2;
  Ref<ObjectTemplate> BossDefeatWindow;
  Ref<SceneObject> BossDefeatWindowClone;
  int KeyValue = 1;   // keys for a boss
  int FailCheck = 0;  // the level of the fail before this one

  // Offers.
  Ref<SceneObject> NoStarOfferWindow;
  Ref<ObjectTemplate> GunOfferWindow, GunUpgradePackOfferWindow, CharacterUnlockWindow, ChestRoomPrefab;
  bool NoStarOfferWindowActive = false, GunOfferWindowActive = false, GunUpgradePackOfferWindowActive = false;
  int ShowAfterThisLevel = 11;
  Ref<KRV_AudioEvent> _successSound, _moneyTransferSound;
  Ref<SceneObject> GunWindowBottom, GunWindowTop;
  Ref<KRVIntVariables> Keys;
  Ref<SceneObject> GunOfferWindowClone, GunUpgradePackOfferWindowClone;
  int CurrentMoneyPrize = 0;
  bool GunWindowSwitch = false;

  // Overlays.
  Ref<UiImage> _BlockAllImage;
  Ref<ObjectTemplate> BossTextObject;
  Ref<SceneObject> BossTextPoint;
  Ref<ObjectTemplate> HealTutorialWindow, DeadEyeTutorialWindow;
  Ref<SceneObject> _BulletDustEffect;
  Ref<UiParticles> _BulletDustEffectParticle;
  Ref<KRV_AudioEvent> _revolverSound, UpdateSound;
  Vec3 TouchPoint{0};
  std::vector<Ref<SceneObject>> DuelModeObjectsDisable;
  Ref<UiText> DuelCounterText;
  Ref<SceneObject> DuelModeUI, DuelModeShotButton;
  Ref<AudioSource> CounterSound;
  Ref<KRV_AudioEvent> DuelStartSound;
  Ref<DualController> _enemyDuel;

 private:
  void OnWake() override;
  void OnStart() override;

  void PlayClick();

  // The home screen.
  void OfferCommunityPages();
  void PlaceStripAtStart();
  void PrepareBoosterButton();
  void PrepareLeagueButton();
  Routine StartPremiumLevel();
  void HideMultiplierWheel();
  void ApplyDuelLayout();

  // The level start.
  int OfferedPick() const;
  void ShowPickChoice(SceneObject& card);
  void AcceptPick();
  void GrantPick();
  void ClosePickWindow();
  Routine ShortenCoverTime();
  void ClearHomeScreen();

  // The win and fail screens.
  void MoveStrip(SceneObject& place, float height);
  Routine ShowDefeatedBoss();
  void GrantBossKey();

  // Offers.
  void PresentOffer(SceneObject& window, const std::string& placement, std::function<void()> grant);
  void GrantFreeGun(WeaponData& gun);
  void GrantUpgradePack();
  void HideWeaponPreview();
  bool ChestRoomCanOpen() const;
  Routine OpenChestRoom();

  bool _chestRoomOpened = false;
  bool _leaving = false;
  bool _battlePressed = false;
  // Overlays.
  Routine CountDownToDuel();
  Routine IntroduceBoss();
  void SetBossOnStage(bool onStage);
  void OpenTutorial(const ObjectTemplate& tutorial);

  bool _levelStarted = false;
};

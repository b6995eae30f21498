// The one controller of a house scene. The house is repaired with hammers, then defended in timed battles,
// one for each visit, and then gives up its prize. Each group of operations below has a source file of its
// own.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class CharacterManager;
class KRV_AudioEvent;
class MenuController;
class MoneyController;
class OstraAdIntegration;
class OstraAnalytics;
class PlayerController;
class Timer;
class TimerDay;
class UIAnimation;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class WaveSpawner;
namespace House {
class HouseObjectActivator;
}
namespace KRV_Tools::Events {
class CustomEvent;
}

class HouseController : public Component {
 public:
  // The state of the house, its prizes and the ways out (HouseController.cpp).

  // These two count anew.
  int ReturnRequiredHammer();
  int ReturnCompletedCurrentHammer();
  void AllObjectsCompleted();
  void CheckBattleButtonResult();
  void StarTransferCompleted();
  void RemoveStarTakenKey();
  // To the saved level, and into this house again.
  void ReturnCurrentLevel();
  void ReturnSameLevel();
  // The Back button: to the saved level, on its houses page when the house was entered from there.
  void LeaveHouse();

  std::string HouseName;  // begins each of its preference keys
  Ref<UiText> HouseNameText;
  std::vector<Ref<House::HouseObjectActivator>> HouseObjectActivators;  // they enter themselves
  Ref<SceneObject> NotEnoughHammerWindow;
  Ref<SceneObject> CameraLock;  // off while a hammer flies
  int _totalRequiredHammer = 0;
  int CompletedCurrentHammer = 0;
  bool AllHammersCompleted = false;
  Ref<UiImage> HouseImageBar;
  Ref<SceneObject> HouseBarRoot;
  Ref<SceneObject> HouseButtonTipsWindow, BattleButton, BattlesCompletedWindow;  // one for each stage

  // Where both are on offer, the character comes first and the stars at a later visit.
  bool UnlockCharacterAsPrize = false;
  int SelectCharacterIndex = 0;
  bool StarPrize = false;
  int StarPrizeNumber = 0;
  Ref<UiButton> UnlockPriceButton;
  Ref<SceneObject> PriceImageRoot;
  Ref<UIAnimation> StarPrizeAnimation;
  Ref<KRV_AudioEvent> OpenWindowAudio;

  Ref<OstraAnalytics> _ostraAnalytics;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<CharacterManager> _characterManager;
  Ref<MenuController> menuController;
  Ref<MoneyController> _moneyController;
  Ref<PlayerController> _playerController;

  // More hammers, for a video or for stars (HouseHammers.cpp). They are saved as soon as they are paid for,
  // and the counter catches up when their icons land.

  void OpenHouse();
  void GetSuccessHamersFromClaim();
  void GetFailHammersFromClaim() {}
  void GetCloseHammersFromClaim() {}
  void TimerStartForButton();
  void SaveNewHammerCount();
  void SetStarHammerButtonInStart();
  void BuyHammerWithStar();
  void StarAnimCompleted();
  void TransferScoreCompleted();

  Ref<TimerDay> HammerAdsTimer;
  Ref<UIAnimation> WatchAdButtonAnimation;
  Ref<UiText> HammerButtonNumberText;
  Ref<UiButton> BuyHammerWithStarButton;
  int StarNumber = 0, HammerNumber = 0;  // the price of one purchase, and what it buys
  Ref<UiText> StarRequiredText, HammerText;
  Ref<UiImage> StarImagePosition;
  Ref<UIAnimation> HammerAnimation;

  // The battles (HouseBattles.cpp).

  // As many as the remote settings ask for and the scene has.
  int BattlesRequired() const;
  Routine DelayStart();
  void CheckWatchAdsOrNotForBattle();
  void GetSuccessRewardedBattleButton();
  void GetFailRewardedBattleButton() {}
  void GetCloseRewardedBattleButton() {}
  void SpawnEnemiesForLevel();
  // The player falls, unless the battle is decided already.
  void OnTimeUp();
  void OnWin();

  int SpawnIndex = 0;  // battles won, and so the index of the next
  std::string HouseCodeForRemoteTimers = "house";
  Ref<Timer> BattleTimer;  // keeps its own time for a battle that the remote list leaves out
  std::vector<float> BattleTimerForWave;

  // One of each for every battle. A trigger point or a spawn point may be unset.
  std::vector<Ref<::WaveSpawner>> WaveSpawner;
  std::vector<Ref<SceneObject>> TriggerPointsForWave;  // the player walks to its first child
  std::vector<Ref<SceneObject>> PlayerSpawnPoints;
  std::vector<Vec3> PlayerCameraTurnRotation;
  std::vector<Event<>> BattleStartEvent;

  Ref<SceneObject> PlayerFollowCamera, PlayerFollowCameraRoot;
  Ref<UiText> DefendIndexText, DefendIndexMaxText, DefendIndexText2, DefendIndexMaxText2;
  Ref<SceneObject> BattleButtonRoot, OtherButton;               // hidden by every battle
  Ref<SceneObject> ButtonGroup, BattleButton2, RewardedButton;  // hidden by one that a video paid for
  Ref<OstraAdIntegration> _ostraAdIntegration;                  // the battle video's
  Ref<KRV_Tools::Events::CustomEvent> LevelStartEvent;

 private:
  bool _enteredFromHousesPage = false;

  void OnWake() override;
  void OnStart() override;

  void OfferPrize(void (HouseController::*take)());
  void TakeStarPrize();
  void TakeCharacterPrize();

  void CreditHammers(int count);

  void ShowBattleCount();
  std::string BattleVideoPlacement() const;
  void SendPlayerIntoBattle();
  void ReportBattle(const std::string& what);
};

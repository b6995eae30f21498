#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/services/AnalyticsService.h"

class EnemyLevelManager;
class MenuController;
class PlayerController;
class SaveLoadManager;
class UnlockController;
class WeaponManager;

// A level scene's way to the publisher's analytics: level events, design events, currency flows, offered
// videos, and the attribution milestones for levels reached and ads requested.
class OstraAnalytics : public Component {
 public:
  // Once for each launch.
  static void RuntimeLoaded();

  // A picked horse or train level reports none of these three.
  void LevelStarted();
  void LevelFailed();
  void LevelCompleted();
  void LevelStats();
  void LevelGun();
  // After every shot: reports a quarter, a half and three quarters of the enemies killed.
  void Checkpoint();

  void TutorialStepStarted(std::string_view tutorialStep);
  void TutorialStepFailed();
  void TutorialStepCompleted();

  void TrackAudio(bool value);
  void TrackDesignEvent(std::string_view value);
  void TrackUpgrade(std::string_view Upgrade_name, std::string_view Type_of_upgrade);
  // `Success` is true for a gain and false for a spend; the reason is kFlowProgression or one of its kin.
  void TrackResource(bool Success, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemName, int FlowReason);
  void SuggestedRewardedAd(std::string_view rewardedAdName);
  void PushNotification();

  // Despite their names, these count an ad when it is requested.
  void OnRVCompleted();
  void OnISCompleted();

  Ref<SaveLoadManager> saveLoadManager;
  Ref<PlayerController> playerController;
  Ref<EnemyLevelManager> enemyLevelManager;
  Ref<UnlockController> unlockController;
  Ref<MenuController> menuController;
  Ref<WeaponManager> weaponManager;
  bool IsConnectedToInternet = false, internetIsConnected = false, hasBeenCalled = false;
  std::string status;                                     // "Successed" or "Failed" once the level has ended
  int Checkpoint1 = 0, Checkpoint2 = 0, Checkpoint3 = 0;  // kill counts
  bool CheckPoint01 = false, CheckPoint02 = false, CheckPoint03 = false;  // reported

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  int LevelNumber() const;
  void ReportCheckpoint(std::string_view ordinal, bool& reported);
  Routine AskForCheckpointInterstitial(std::string placement);

  int _killsAtLastCheckpoint = -1;
};

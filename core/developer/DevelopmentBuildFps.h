// The overlay of a development build: a frame counter, a button for each scene, the live pacing of
// interstitials and two shortcuts. In any other build it hides itself.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class ObjectTemplate;
class OstraRemoteConfigManager;
class UiButton;
class UiText;

class DevelopmentBuildFps : public Component {
 public:
  Ref<SceneObject> FPSCounter, DebugButton, Button, OtherButtons;
  Ref<OstraRemoteConfigManager> ostraRemoteConfigManager;  // the running one when unset
  Ref<ObjectTemplate> DebugbuttonPrefab;                   // a button with a text below it
  Ref<SceneObject> DebugButtonParent;
  // Each shows the remote-settings manager's field of its name.
  Ref<UiText> FIRST_INTERSTITIAL_SECONDS, INTERSTITIAL_FREQUENCY_SECONDS, RemoteConfigActive, DisableAds,
      enable_evolutive_is_timer, is_Repeat_LevelCache, is_RVBreak_LevelBlockAdsCache;
  Ref<UiText> CheckCheckTimerFromRemoteText, ShotableTimerText;
  Ref<UiButton> UpdateCheckTimerFromRemoteButton;

  // Shows the present cool-down between interstitials.
  void CheckCheckTimerFromRemote();
  void SwitchButtons();
  // Saves level number 25.
  void ChangeSceneOutput();
  void ShowShotableTime();
  static std::vector<std::string> GetSceneNames();

 private:
  void OnStart() override;
  void OnFrame() override;
  void AddSceneButtons();
};

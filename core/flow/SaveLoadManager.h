// One per scene. Owns the saved level position, and brings the saved currencies and the sound and haptics
// switches into the scene. In the start scene it waits for the remote settings and then loads the saved
// level.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

class MenuController;
class UiImage;
class UiText;

class SaveLoadManager : public Component {
 public:
  // The level position. The number grows for ever, while the scenes go round.
  int _OutputSceneIndexNumber = 0;   // the level number
  int _CurrentSceneIndex = 0;        // the build index of the saved level's scene
  int _currentSceneIndex = 0;        // the same, outside test mode
  std::string _CurrentSceneName;     // the level's label
  int _FirstProgressSceneIndex = 0;  // the level number that began this progress block

  // Any may be left unset.
  Ref<KRVIntVariables> Money, Star, Hammer, Key;

  // Off in the start scene, where a save would hide that this is the first launch.
  bool SaveInStart = true;
  Ref<MenuController> _MenuController;
  int TestIndex = 0;
  bool SceneIndexTestActive = false;

  Ref<SceneObject> LoadingScreen;
  Ref<UiImage> Slider;
  Ref<UiText> LoadingText;

  float TimeOutForRemote = 7;  // seconds of game time
  bool RemoteConfig = false;   // the remote settings have been applied
  Event<> TimeOutEvent;
  Event<> RemoteConfigSuccessEvent;

  void LoadData();
  void SaveData();
  // The only way by which the sound and haptics switches reach the store.
  void SettingsDataSave();
  void DeleteAllSaveFiles();
  void FixFirstLevelInIos() {}

  void SetRemoteConfig(bool value) { RemoteConfig = value; }
  void CheckRemoteConfigAndGoNext() { StartRoutine(AwaitRemoteSettings()); }
  // Loads the saved level, or the first on the first launch.
  void ReloadLoadScene();

 private:
  void OnWake() override { LoadData(); }
  void OnStart() override;

  void LoadPosition();
  void MendPosition();
  void LoadSwitches();
  Routine AwaitRemoteSettings();
  void LoadScene(int buildIndex);
};

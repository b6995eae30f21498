// One per scene. Owns the player's settings, the level label, the top-level screens, the choice of the next
// level and every scene change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class AudioMixer;
class SaveLoadManager;
class UiImage;
class UiText;

class MenuController : public Component {
 public:
  Ref<SaveLoadManager> _SaveLoadManager;

  // Levels and scene changes (MenuController.cpp).

  std::string DefaultSceneName = "LEVEL ";
  // The level scenes lie between these two build indices, both included.
  int sceneStartIndex = 0;
  int MaxRandomScene = 0;
  // Taken at the start step; a win moves the two numbers on to the next level.
  int currentSceneIndex = 0;
  int OutputSceneIndexNumber = 0;
  std::string CurrentSceneName;
  std::vector<Ref<UiText>> LevelName;
  Ref<SceneObject> LoadingScreen;
  Ref<UiImage> Slider;
  Ref<UiText> LoadingText;

  std::string LabelOf(int levelNumber) const;
  bool IsLevelScene(int buildIndex) const {
    return buildIndex >= sceneStartIndex && buildIndex <= MaxRandomScene;
  }
  // Advances and saves the level position; the scene stays.
  void SaveForNextIndexWhenWin();

  void NextRandomScene() { LoadBySceneIndex(currentSceneIndex); }
  // The saved level, from a house or a picked level.
  void ReloadCurrentScene();
  void ReloadSameScene();
  // At once, with no loading screen.
  void ReloadThisScene(std::string_view Value);
  void LoadBySceneIndex(int Index);
  void LoadSceneByName(std::string_view SceneName) { LoadBySceneIndex(sceneIndexFromName(SceneName)); }
  // The next scene of the build, if there is one.
  void GoNextScene();
  // -1 when the build has no such scene.
  static int sceneIndexFromName(std::string_view sceneName);
  static std::string NameFromIndex(int BuildIndex);

  // Screens (MenuScreens.cpp).

  bool _StartWithHome = false;
  bool CursorHand = false;
  // For recording videos.
  bool DisableAllUIForRecord = false;
  bool ExceptMoneyUIForRecord = false;
  bool ExceptLevelNameUIForRecord = false;
  Ref<SceneObject> HomeStartScreen, InGame, WinScreen, StartAgainScreen;
  Ref<SceneObject> HandTutorials, GameStart, CaseLevel, BackgroundHome, CursorFingerObject;
  // Held for the scene.
  Ref<SceneObject> Settings, Haptic, Sound, Background, Money;
  Ref<UiText> ScoreText;
  Event<> StartGameEvent, DeadGameEvent, WinGameEvent;

  void StartGameFunc();
  void DeadGameFunc();
  void WinGameFunc();
  void DisableUIInStart();

  // Settings (MenuSettings.cpp).

  bool _Haptic = false;
  bool _MuteAudio = false;  // true means that the sound is ON
  bool Shadow = false;
  bool _FPS = false;  // 120 frames a second, or else 60
  bool SettingsMenu = false;
  Ref<SceneObject> SettingsRoot, SettingsChilds;
  Ref<SceneObject> SoundIconOn, SoundIconOff, HapticIconOn, HapticIconOff, FPSON, FPSOFF, ShadowON, ShadowOFF;
  Ref<AudioMixer> Mixer;
  Event<> HapticOrAudioUpdated;
  Event<bool> AudioUpdated;  // true when the sound is on

  // Opens or closes the settings.
  void SettingsActive();
  void SetFPS();
  void ChangeFPS();
  void SetShadowInScene();
  void ChangeShadow();
  void SetShadowIcon(bool value);
  // Switches the sound off or on.
  void AudioDisable();
  void SetMixerForMute();
  void SetSoundIcon(bool Value);
  void HapticDisableEnable();
  void ApplyHaptics();
  void SetHapticIcon(bool Value);

 private:
  void OnWake() override;
  void OnStart() override;
};

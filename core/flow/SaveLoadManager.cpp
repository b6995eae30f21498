/*
 * Moves the level position, the currencies and two switches between the preferences and the fields
 * and shared assets that the game works with. Loading also mends values that this build cannot
 * use. A separate routine waits for the remote settings and, once they arrive or time runs out,
 * picks the scene to go to.
 */
#include "core/flow/SaveLoadManager.h"

#include <array>

#include "core/flow/LoadingBar.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveKeys.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"

namespace {

// Both hold 1 when the feature is off.
constexpr char kHapticsOffKey[] = "Haptic";
constexpr char kSoundOffKey[] = "MuteAudio";
constexpr char kLaunchedKey[] = "GameStartFirstTime";

struct SavedCurrency {
  const char* key;
  Ref<KRVIntVariables> SaveLoadManager::*asset;
};

// Loading and saving both walk this list, so a currency added here takes part in both. One whose
// asset is unset is skipped, and its stored amount stays untouched.
constexpr std::array<SavedCurrency, 4> kCurrencies{{
    {SaveKeys::kMoney, &SaveLoadManager::Money},
    {SaveKeys::kStars, &SaveLoadManager::Star},
    {SaveKeys::kHammers, &SaveLoadManager::Hammer},
    {SaveKeys::kKeys, &SaveLoadManager::Key},
}};

// A damaged save may hold a debt, which nothing in the game could pay off.
int LoadCurrency(const char* key) {
  const int amount = Preferences::GetInt(key);
  if (amount >= 0) return amount;
  Log::Warning("The saved value of \"{}\" is {}, below zero; going on with none", key, amount);
  return 0;
}

}  // namespace

void SaveLoadManager::OnStart() {
  // Writes whatever the fields hold, so `LoadData` must have run first, or the stored progress is
  // overwritten.
  if (SaveInStart) SaveData();
}

void SaveLoadManager::LoadData() {
  LoadPosition();
  for (const auto& [key, asset] : kCurrencies) {
    if (this->*asset) (this->*asset)->Value = LoadCurrency(key);
  }
  if (_MenuController) LoadSwitches();

  if (Preferences::GetInt(kLaunchedKey) != 0) return;
  if (_MenuController) {
    _MenuController->_Haptic = false;
    _MenuController->SetHapticIcon(false);
  }
  // Marks the launch as done, so the block above runs once per save.
  Preferences::SetInt(kLaunchedKey, 1);
}

void SaveLoadManager::LoadPosition() {
  _CurrentSceneIndex = Preferences::GetInt(SaveKeys::kSceneIndex);
  // The field's present value is the fallback, so it survives when nothing is stored.
  _FirstProgressSceneIndex = Preferences::GetInt(SaveKeys::kFirstLevelOfBlock, _FirstProgressSceneIndex);
  // A test run replaces the scene to reload and the level number, but `_CurrentSceneIndex` still
  // comes from the save.
  _currentSceneIndex = SceneIndexTestActive ? TestIndex : Preferences::GetInt(SaveKeys::kReloadSceneIndex);
  _OutputSceneIndexNumber = SceneIndexTestActive ? TestIndex : Preferences::GetInt(SaveKeys::kLevelNumber);

  const std::string label = Preferences::GetString(SaveKeys::kLevelLabel);
  if (label.empty()) {
    _CurrentSceneName = _MenuController ? _MenuController->LabelOf(1) : "LEVEL 1";
    // Without a saved label the level number still counts from 0. Raising it to 1 makes it agree
    // with the label of level 1 and keeps `MendPosition` from reporting it as damaged.
    ++_OutputSceneIndexNumber;
  } else {
    _CurrentSceneName = SceneIndexTestActive ? ToText(TestIndex) : label;
  }
  // A test index may lie outside the level scenes on purpose, and before the first launch has
  // stored a scene there is nothing to mend.
  if (_MenuController && !SceneIndexTestActive && Preferences::Has(SaveKeys::kSceneIndex)) MendPosition();
}

// A save may come from a build with other scenes, or be damaged.
void SaveLoadManager::MendPosition() {
  // The main index is mended first because the reload index falls back on it. With level scenes 2
  // to 9, a saved 14 and 5 become 2 and 2, while 5 and 14 become 5 and 5.
  if (!_MenuController->IsLevelScene(_CurrentSceneIndex)) {
    Log::Warning("The saved scene {} is no level of this build; going to the first", _CurrentSceneIndex);
    _CurrentSceneIndex = _currentSceneIndex = _MenuController->sceneStartIndex;
  }
  if (!_MenuController->IsLevelScene(_currentSceneIndex)) _currentSceneIndex = _CurrentSceneIndex;
  if (_OutputSceneIndexNumber < 1) {
    Log::Warning("The saved level number {} is below 1; going on as level 1", _OutputSceneIndexNumber);
    _OutputSceneIndexNumber = 1;
    // The label is replaced along with the number, so that the two name the same level.
    _CurrentSceneName = _MenuController->LabelOf(1);
  }
}

// The preferences hold the off state and the fields the on state, so a stored 0 switches the
// feature on. `SettingsDataSave` makes the reverse turn, and the two must stay mirrored.
void SaveLoadManager::LoadSwitches() {
  MenuController& menu = *_MenuController;
  menu._Haptic = Preferences::GetInt(kHapticsOffKey) == 0;
  // Read before the first notification, whose listener may save both switches.
  menu._MuteAudio = Preferences::GetInt(kSoundOffKey) == 0;
  menu.ApplyHaptics();
  menu.HapticOrAudioUpdated();
}

// Leaves out the haptics and sound switches, which `SettingsDataSave` stores.
void SaveLoadManager::SaveData() {
  Preferences::SetInt(SaveKeys::kSceneIndex, _CurrentSceneIndex);
  Preferences::SetString(SaveKeys::kLevelLabel, _CurrentSceneName);
  Preferences::SetInt(SaveKeys::kReloadSceneIndex, _currentSceneIndex);
  Preferences::SetInt(SaveKeys::kLevelNumber, _OutputSceneIndexNumber);
  for (const auto& [key, asset] : kCurrencies) {
    if (this->*asset) Preferences::SetInt(key, (this->*asset)->Value);
  }
}

void SaveLoadManager::SettingsDataSave() {
  Preferences::SetInt(kHapticsOffKey, _MenuController->_Haptic ? 0 : 1);
  Preferences::SetInt(kSoundOffKey, _MenuController->_MuteAudio ? 0 : 1);
}

void SaveLoadManager::DeleteAllSaveFiles() { Preferences::DeleteAll(); }

// Something outside this loop sets `RemoteConfig`; the loop only looks at it once a frame. With a
// limit of 5, it still waits at 4.9 seconds and gives up at 5.
Routine SaveLoadManager::AwaitRemoteSettings() {
  const float start = Time::Now();
  while (!RemoteConfig) {
    if (Time::Now() - start < TimeOutForRemote) {
      co_await NextFrame{};
      continue;
    }
    Log::Info("Timeout! RemoteConfig is still not true after 5 seconds.");
    ReloadLoadScene();
    TimeOutEvent();
    // A listener of `TimeOutEvent` may have set the flag. The loop then ends and the success path
    // below runs as well.
    if (!RemoteConfig) co_return;
  }
  Log::Info("RemoteConfig is now true!");
  // Raised before the scene change, so listeners can take up the settings first.
  RemoteConfigSuccessEvent();
  ReloadLoadScene();
}

void SaveLoadManager::ReloadLoadScene() {
  // Must come before the load, or pooled objects still in use would be destroyed with the scene.
  RecallPooledObjects();
  const auto& scenes = Service<Scenes>();
  const bool inStartScene = scenes.ActiveName().find("Start") != std::string::npos;
  if (Preferences::Has(SaveKeys::kSceneIndex) || !inStartScene) {
    // Asked twice on the first launch, the field is still 0 while the store knows the scene.
    const int index =
        _CurrentSceneIndex != 0 ? _CurrentSceneIndex : Preferences::GetInt(SaveKeys::kSceneIndex);
    LoadScene(index);
    Log::Info("Test Loading 3 :{}", index);
  } else {
    // Storing the index also makes a later call take the branch above. The first level is only
    // noted here for later; this launch goes on to the scene that follows the start scene in the
    // build.
    Preferences::SetInt(SaveKeys::kSceneIndex, _MenuController->sceneStartIndex);
    Preferences::SetInt(SaveKeys::kReloadSceneIndex, _MenuController->sceneStartIndex);
    LoadScene(scenes.ActiveIndex() + 1);
    Log::Info("Test Loading");
  }
}

void SaveLoadManager::LoadScene(int buildIndex) {
  StartRoutine(LoadSceneBehind({LoadingScreen, Slider, LoadingText, /*wholeNumbers=*/true}, buildIndex));
}

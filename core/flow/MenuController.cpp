/*
 * Keeps the scene's copy of the level position and routes scene changes through the loading screen
 * or straight to the scene service. The position comes from the save manager at the start step,
 * and a win writes it back there.
 */
#include "core/flow/MenuController.h"

#include "core/flow/LoadingBar.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiText.h"

void MenuController::OnWake() {
  SetFPS();
  SetShadowInScene();
}

void MenuController::OnStart() {
  currentSceneIndex = Service<Scenes>().ActiveIndex();
  // The save manager must have loaded its position by now, or the label and the next level come
  // from unset fields.
  OutputSceneIndexNumber = _SaveLoadManager->_OutputSceneIndexNumber;
  Show(_StartWithHome ? HomeStartScreen : InGame);
  CurrentSceneName = _SaveLoadManager->_CurrentSceneName;
  for (const Ref<UiText>& label : LevelName) label->SetText(CurrentSceneName);
  SetMixerForMute();
  SetSoundIcon(_MuteAudio);
  // Comes last, since the recording flags override the screen shown above.
  DisableUIInStart();
}

std::string MenuController::LabelOf(int levelNumber) const { return DefaultSceneName + ToText(levelNumber); }

// The scene wraps round while the level number keeps growing. With level scenes 3 to 10, a win in
// scene 10 at level 27 leads to scene 3 as level 28.
void MenuController::SaveForNextIndexWhenWin() {
  if (++currentSceneIndex > MaxRandomScene) currentSceneIndex = sceneStartIndex;
  ++OutputSceneIndexNumber;

  SaveLoadManager& saves = *_SaveLoadManager;
  saves._OutputSceneIndexNumber = OutputSceneIndexNumber;
  saves._CurrentSceneName = LabelOf(OutputSceneIndexNumber);
  saves._currentSceneIndex = saves._CurrentSceneIndex = currentSceneIndex;
  saves.SaveData();
}

// Goes by the save manager's index, which can differ from the active scene when called from a
// house.
void MenuController::ReloadCurrentScene() { LoadBySceneIndex(_SaveLoadManager->_currentSceneIndex); }

void MenuController::ReloadSameScene() { LoadBySceneIndex(Service<Scenes>().ActiveIndex()); }

void MenuController::ReloadThisScene(std::string_view Value) {
  RecallPooledObjects();
  Service<Scenes>().Load(Value);
}

void MenuController::LoadBySceneIndex(int Index) {
  StartRoutine(LoadSceneBehind({LoadingScreen, Slider, LoadingText}, Index));
}

void MenuController::GoNextScene() {
  auto& scenes = Service<Scenes>();
  const int next = scenes.ActiveIndex() + 1;
  if (!scenes.Has(next)) return;
  scenes.Load(next);
  LoadBySceneIndex(next);
}

int MenuController::sceneIndexFromName(std::string_view sceneName) {
  return Service<Scenes>().IndexOf(sceneName);
}

std::string MenuController::NameFromIndex(int BuildIndex) { return Service<Scenes>().NameOf(BuildIndex); }

/*
 * Drives the developer overlay. OnStart finds the remote settings and the kind of build, then
 * either adds a loading button for each scene or switches its own object off. OnFrame rewrites the
 * settings' texts every frame, so a changed value shows without a refresh, while the cool-down and
 * the shot time are rewritten only when their methods are called.
 */
#include "core/developer/DevelopmentBuildFps.h"

#include "battle/player/PlayerController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/render/Display.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace {

constexpr int kShortcutLevel = 25;

std::string TruthText(bool value) { return value ? "True" : "False"; }

}  // namespace

void DevelopmentBuildFps::OnStart() {
  // This comes first because OnFrame and CheckCheckTimerFromRemote use the manager without testing
  // it.
  if (!ostraRemoteConfigManager) ostraRemoteConfigManager = OstraRemoteConfigManager::Instance;
  const bool shown = Service<Display>().isDevelopmentBuild;
  for (const auto& part : {FPSCounter, DebugButton, Button}) Show(part, shown);
  if (shown) {
    Log::Info("Running a development or debug build");
    AddSceneButtons();
  } else {
    Object().SetActive(false);
  }
  // Runs in either kind of build, so the manager and this text must be set even where the overlay
  // is hidden.
  CheckCheckTimerFromRemote();
}

void DevelopmentBuildFps::OnFrame() {
  const OstraRemoteConfigManager& remote = *ostraRemoteConfigManager;
  FIRST_INTERSTITIAL_SECONDS->SetText(ToText(remote.FIRST_INTERSTITIAL_SECONDS));
  INTERSTITIAL_FREQUENCY_SECONDS->SetText(ToText(remote.INTERSTITIAL_FREQUENCY_SECONDS));
  RemoteConfigActive->SetText(TruthText(remote.RemoteConfigActive));
  DisableAds->SetText(TruthText(remote.DisableAds));
  enable_evolutive_is_timer->SetText(ToText(remote.enable_evolutive_is_timer));
  is_Repeat_LevelCache->SetText(ToText(remote.is_Repeat_LevelCache));
  is_RVBreak_LevelBlockAdsCache->SetText(ToText(remote.is_RVBreak_LevelBlockAdsCache));
}

void DevelopmentBuildFps::AddSceneButtons() {
  for (const std::string& name : GetSceneNames()) {
    SceneObject& button = DebugbuttonPrefab->Instantiate(DebugButtonParent.Get());
    button.name = name;
    button.FindInChildren<UiText>()->SetText(name);
    // The name is captured by value, since the list it comes from is gone by the time of a click.
    button.Get<UiButton>().Clicked.Add(*this, [name] { Service<Scenes>().Load(name); });
  }
}

void DevelopmentBuildFps::CheckCheckTimerFromRemote() {
  CheckCheckTimerFromRemoteText->SetText(ToText(ostraRemoteConfigManager->ReturnTimerFromRemote()));
}

void DevelopmentBuildFps::SwitchButtons() { Show(OtherButtons, !OtherButtons->ActiveSelf()); }

void DevelopmentBuildFps::ChangeSceneOutput() {
  auto& saves = GetInScene<SaveLoadManager>();
  // The live field changes along with the save, so whatever reads it in this scene sees 25 at
  // once.
  saves._OutputSceneIndexNumber = kShortcutLevel;
  saves.SaveData();
}

void DevelopmentBuildFps::ShowShotableTime() {
  // In a scene without a player the text stays as it was.
  if (const auto* player = FindInScene<PlayerController>())
    ShotableTimerText->SetText(ToText(player->_shotableTime));
}

std::vector<std::string> DevelopmentBuildFps::GetSceneNames() {
  const auto& scenes = Service<Scenes>();
  std::vector<std::string> names;
  for (int index = 0; index < scenes.Count(); ++index) names.push_back(scenes.NameOf(index));
  return names;
}

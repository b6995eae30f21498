/*
 * Builds the developers' overlay and gives PerformanceCheck its two quality presets. A toggle
 * button, whose label shows the frame rate, stands beside a hidden panel of readings, shortcuts,
 * cheats and scene buttons. The code here makes the widgets, stores them in DevelopmentBuildFps
 * and wires the clicks; what happens on a click is mostly decided there or in the scene's
 * managers. AddPanel has to run before the Delete save button is made, since that button goes into
 * the panel AddPanel stores.
 */
#include "content/developer/DeveloperTools.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "core/ads/test.h"
#include "core/developer/DevelopmentBuildFps.h"
#include "core/developer/PerformanceCheck.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/math/Numbers.h"
#include "platform/render/QualityPreset.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/StepRelays.h"

namespace {

// Three cells of 320 with two gaps of 16 take 992, which fits both the rows of 1000 and the scene
// grid of 1020.
constexpr Vec2 kCell{320, 144};

struct DeveloperAssets {
  explicit DeveloperAssets(const Catalog&) {}

  Ref<QualityPreset> low = CreateAsset<QualityPreset>("Low", kLowQuality);
  Ref<QualityPreset> high = CreateAsset<QualityPreset>("High", kHighQuality);
  Ref<ObjectTemplate> sceneButton = CreateTemplate("SceneButton", [](SceneObject& button) {
    button.Add<UiRect>(kCell);
    button.Add<UiImage>(kit::StyleOf(kit::Tone::Brown));
    button.Add<UiButton>();
    // The label is left without text, as one template serves every scene's button. It is 280 by
    // 104, the cell less 40 each way.
    kit::Value(button, "Name", {0, 6}, kCell - 40.f, kit::Light());
  });
};

// The overlay is for developers, so its texts are not translated.
UiText& AddReading(SceneObject& list, const std::string& name) {
  // Positions are centres: the name covers -490 to 250 and the value 270 to 490, which fills the
  // row's 980 and leaves a gap of 20. The value's text is returned for the overlay to fill in.
  SceneObject& row = kit::Group(list, name, {}, {980, 56});
  kit::Value(row, "Name", {-120, 0}, {740, 56}, kit::Light(theme::kSmallText).Left(), name);
  return kit::Value(row, "Value", {380, 0}, {220, 56},
                    kit::Light(theme::kSmallText).Right().In(theme::kGold));
}

UiButton& AddShortcut(SceneObject& parent, const std::string& name, Vec2 position = {}) {
  UiButton& button = kit::Button(parent, name, "", position, kit::Tone::Blue, kCell);
  // The name is written straight into the label, the button's child 0, so it needs no entry in the
  // translations.
  button.Object().Child(0).Get<UiText>().SetText(name);
  return button;
}

void AddPanel(DevelopmentBuildFps& overlay) {
  SceneObject& panel = kit::Screen(overlay.Object(), "Panel");
  // The panel starts closed, and everything added to it below stays hidden with it.
  panel.SetActive(false);
  overlay.OtherButtons = panel;
  kit::Dimmer(panel, 0.9f);

  SceneObject& readings = kit::Column(panel, "Readings", {0, 820}, {980, 600}, 8);
  overlay.FIRST_INTERSTITIAL_SECONDS = AddReading(readings, "FIRST_INTERSTITIAL_SECONDS");
  overlay.INTERSTITIAL_FREQUENCY_SECONDS = AddReading(readings, "INTERSTITIAL_FREQUENCY_SECONDS");
  overlay.RemoteConfigActive = AddReading(readings, "RemoteConfigActive");
  overlay.DisableAds = AddReading(readings, "DisableAds");
  overlay.enable_evolutive_is_timer = AddReading(readings, "enable_evolutive_is_timer");
  overlay.is_Repeat_LevelCache = AddReading(readings, "is_Repeat_LevelCache");
  overlay.is_RVBreak_LevelBlockAdsCache = AddReading(readings, "is_RVBreak_LevelBlockAdsCache");
  overlay.CheckCheckTimerFromRemoteText = AddReading(readings, "Interstitial cool-down");
  overlay.ShotableTimerText = AddReading(readings, "Exposure time");

  SceneObject& shortcuts = kit::Row(panel, "Shortcuts", {0, 420}, {1000, kCell.y}, 16);
  overlay.Button = shortcuts;
  overlay.UpdateCheckTimerFromRemoteButton = AddShortcut(shortcuts, "Cool-down");
  overlay.UpdateCheckTimerFromRemoteButton->Clicked.Wire(overlay,
                                                         &DevelopmentBuildFps::CheckCheckTimerFromRemote);
  AddShortcut(shortcuts, "Exposure").Clicked.Wire(overlay, &DevelopmentBuildFps::ShowShotableTime);
  AddShortcut(shortcuts, "Level 25").Clicked.Wire(overlay, &DevelopmentBuildFps::ChangeSceneOutput);

  // What a level scene lets a developer do: have money for everything, play a test video, start afresh.
  SceneObject& cheats = kit::Row(panel, "Cheats", {0, 260}, {1000, kCell.y}, 16);
  auto& harness = cheats.Add<test>();
  // The money controller is looked up at the click and not while building, so in a scene that has
  // none the button does nothing.
  AddShortcut(cheats, "Rich").Clicked.Wire(overlay, [] {
    if (auto* hub = FindInScene<MoneyController>()) hub->MakeMeRichForEditor();
  });
  AddShortcut(cheats, "Test video").Clicked.Wire(harness, &test::AdShow);

  // Only the empty grid is made here. The overlay holds both this parent and, from
  // AddDeveloperTools, the template for its buttons.
  overlay.DebugButtonParent = kit::ScrollGrid(panel, "Scenes", {0, -300}, {1020, 980}, 3, kCell, {16, 16});
}

}  // namespace

void AddDeveloperTools(const SceneFrame& frame) {
  const auto& assets = frame.catalog.Get<DeveloperAssets>();
  auto& performance = frame.Manager<PerformanceCheck>();
  performance.Low = assets.low;
  performance.High = assets.high;

  auto& overlay = kit::Screen(frame.Layer(UiLayer::Loading), "DeveloperOverlay").Add<DevelopmentBuildFps>();
  overlay.DebugbuttonPrefab = assets.sceneButton;
  AddPanel(overlay);
  AddShortcut(*overlay.OtherButtons, "Delete save", {270, -880})
      .Clicked.Wire(frame.Manager<SaveLoadManager>(), &SaveLoadManager::DeleteAllSaveFiles);

  // A child of the overlay and not of the panel, so it can still be pressed while the panel is
  // closed.
  UiButton& toggle = kit::Button(overlay.Object(), "Toggle", "", {-430, -880}, kit::Tone::Grey, {200, 144});
  toggle.Clicked.Wire(overlay, &DevelopmentBuildFps::SwitchButtons);
  overlay.DebugButton = toggle.Object();
  auto& counter = toggle.Object().Child(0).Get<UiText>();
  // The update event sits on the label itself and rewrites the text from the current reading, so
  // the display needs no timer of its own.
  counter.Object().Add<UpdateEvent>().UpdateEvents.Wire(
      performance, [&counter, &performance] { counter.SetText(ToText(performance.CurrentFPS) + " fps"); });
  overlay.FPSCounter = counter.Object();
}

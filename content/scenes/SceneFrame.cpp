/*
 * Assembles the surroundings in which a scene's features are built. The constructor makes the root
 * and its sound, then one canvas per interface layer, and only then calls the helpers that take
 * the frame. That order is needed: Layer() dereferences pointers that are unset until the loop has
 * run, and Manager() hangs new objects under _managers.
 */
#include "content/scenes/SceneFrame.h"

#include "content/developer/DeveloperTools.h"
#include "content/scenes/BuildOrder.h"
#include "content/screens/LoadingScreen.h"
#include "content/sounds/Sounds.h"
#include "content/tables/Currencies.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace {

// In the order of UiLayer, since the index also goes to the Canvas: "Battle" gets 0 and "Loading"
// 7.
constexpr std::array kLayerNames{"Battle",   "Home",    "Results", "UnderCounters",
                                 "Counters", "Windows", "Top",     "Loading"};

void AddSceneFlow(const SceneFrame& frame) {
  auto& saves = frame.Manager<SaveLoadManager>();
  auto& menu = frame.Manager<MenuController>();
  Service<Scenes>().WakeFirst(saves);

  const auto& currencies = frame.catalog.Get<Currencies>();
  saves.Money = currencies.money;
  saves.Star = currencies.stars;
  saves.Hammer = currencies.hammers;
  saves.Key = currencies.keys;
  saves._MenuController = menu;

  // The two managers refer to each other, so both exist before either is filled in.
  menu._SaveLoadManager = saves;
  menu.sceneStartIndex = kFirstLevelScene;
  menu.MaxRandomScene = frame.catalog.Get<BuildOrder>().lastLevelScene;
  menu.Mixer = frame.catalog.Get<Sounds>().mixer;
}

}  // namespace

SceneFrame::SceneFrame(const Catalog& sceneCatalog)
    : catalog(sceneCatalog),
      root(CreateObject("LevelPrefab")),
      sound(BuildSceneSound(root, catalog)),
      _managers(root.AddChild("Managers")) {
  root.tag = "LevelPrefab";
  // The interface comes after whatever the builders put under the root, so that its managers wake first.
  SceneObject& interface = CreateObject("Interface");
  for (size_t layer = 0; layer < _layers.size(); ++layer) {
    _layers[layer] = &interface.AddChild(kLayerNames.at(layer)).Add<Canvas>(static_cast<int>(layer)).Object();
  }
  AddSceneFlow(*this);
  AddLoadingScreen(*this);
  AddDeveloperTools(*this);
}

/*
 * Hands the scene service a named builder for each scene, in the sequence that the scene indices
 * in the header rely on.
 */
#include "content/scenes/BuildOrder.h"

#include "content/Catalog.h"
#include "content/houses/HouseScenes.h"
#include "content/levels/LevelFile.h"
#include "content/range/ShootingRange.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/StartScene.h"
#include "platform/scene/Scenes.h"

namespace {

void Register(const std::string& name, std::function<void()> build) {
  Service<Scenes>().Register("Scenes/" + name + ".scene", std::move(build));
}

void RegisterLevels(const Catalog& catalog, std::string_view prefix) {
  for (const std::string& name : LevelNames(prefix)) {
    // The name is copied because the loop's reference ends before the builder runs; the catalog is
    // only referenced, so it must outlive the builders.
    Register(name, [&catalog, name] { BuildLevelScene(catalog, LevelNamed(name)); });
  }
}

}  // namespace

BuildOrder::BuildOrder(const Catalog& catalog) {
  Register("Start", [&catalog] { BuildStartScene(catalog); });
  RegisterLevels(catalog, "Level");
  // Read before the other groups register: with 36 levels after Start, the count is 37 and this is
  // 36.
  lastLevelScene = Service<Scenes>().Count() - 1;
  RegisterLevels(catalog, "Horse");
  RegisterLevels(catalog, "Train");
  RegisterHouseScenes(catalog);
  Register("ShootingRange", [&catalog] { BuildShootingRange(catalog); });
}

#include "content/scenes/LevelScene.h"

#include "content/levels/LevelDescription.h"
#include "content/levels/Scenery.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/SaveTroubleNotice.h"
#include "content/screens/SettingsPanel.h"

void BuildLevelScene(const Catalog& catalog, const LevelDescription& level) {
  const SceneFrame frame{catalog};
  BuildScenery(frame.root, level);
  BuildPlayerRig(frame, level);
  const HomeLayout home{frame};
  AddSettingsPanel(frame, home.root);
  AddSaveTroubleNotice(frame);
}

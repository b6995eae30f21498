/*
 * Puts a level scene together from one level description, first the world and then the interface
 * over it. The frame goes to nearly every step, while the scenery, the rig and the home layout are
 * handed on to the later steps that need them, which fixes much of the order.
 */
#include "content/scenes/LevelScene.h"

#include "content/boosters/BoosterWindow.h"
#include "content/challenges/Challenges.h"
#include "content/chests/Chests.h"
#include "content/enemies/Opposition.h"
#include "content/league/LeaguePage.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/Scenery.h"
#include "content/map/HousesPage.h"
#include "content/offers/Gifts.h"
#include "content/offers/OfferWindows.h"
#include "content/player/PlayerRig.h"
#include "content/quests/LoginStrip.h"
#include "content/quests/Quests.h"
#include "content/race/Race.h"
#include "content/saga/SagaMapScreen.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/LevelLoop.h"
#include "content/screens/RatePrompt.h"
#include "content/screens/SaveTroubleNotice.h"
#include "content/screens/SettingsPanel.h"
#include "content/tabs/TabRow.h"
#include "content/wardrobe/CharactersPage.h"
#include "content/wardrobe/StatWindow.h"
#include "content/wardrobe/Wardrobe.h"
#include "content/weapons/GunsPage.h"

// The frame, scenery, rig and layout are locals that end with this call, so a callback that
// outlives it must hold copies of what it needs, not references to them.
void BuildLevelScene(const Catalog& catalog, const LevelDescription& level) {
  const SceneFrame frame{catalog};
  const Scenery scenery = BuildScenery(frame.root, level);
  const PlayerRig rig = BuildPlayerRig(frame, level);
  AddWardrobe(frame, rig);
  // Needs both the scenery and the rig, so it can't move above either.
  BuildOpposition(frame, level, scenery, rig);
  const HomeLayout home{frame};
  AddLevelLoop(frame, home, rig, level);
  AddTabRow(frame, home);
  AddLeaguePage(frame, home);
  AddShopPage(frame, home);
  AddGunsPage(frame, home);
  AddHousesPage(frame, home);
  // Must stay after the win screen is made, though no argument here shows that dependency.
  AddSagaMap(frame);
  AddBoosters(frame);
  AddOfferWindows(frame);
  AddNoStarOffer(frame);
  AddQuests(frame, home);
  AddLoginStrip(frame, home);
  AddCharactersPage(frame, TabPage(home, Tab::Characters));
  AddStatWindow(frame, home);
  AddSettingsPanel(frame, home.root);
  AddChallenges(frame, home, level);
  AddKeyAndChestRoom(frame, level);
  AddTimeRace(frame, home);
  AddRatePrompt(frame);
  AddSaveTroubleNotice(frame);
}

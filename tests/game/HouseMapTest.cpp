// The houses tab: the cards in both unlock modes, and the map with its house pins, chapters and regions.
#include "core/economy/MoneyController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/map/HouseButton.h"
#include "meta/map/MapController.h"
#include "platform/scene/Scenes.h"
#include "tests/game/GameTest.h"

namespace {

using testing::Contains;

class HouseMapTest : public GameTest {
 protected:
  void LaunchAt(int level, std::string settings = "{}") {
    GameTest::LaunchAt(level, std::move(settings));
    bot.style = PlayStyle::Careless;
  }

  // The first level of a chapter opens on its story, which takes two taps.
  void PutStoryAway() {
    while (Sight::Shown("Story/Card")) Tap("Story/Continue");
  }

  void OpenTab() {
    PutStoryAway();
    Tap("Tabs/HousesTab");
    hands.Wait(0.5f);
  }

  HouseButton& Card(std::string_view house) {
    for (HouseButton* card : FindAllInScene<HouseButton>()) {
      if (card->HouseName == house) return *card;
    }
    throw std::runtime_error("no card for " + std::string{house});
  }

  std::string EnteredScene() {
    AwaitSceneChange();
    return Service<Scenes>().ActiveName();
  }
};

TEST_F(HouseMapTest, InLevelModeAHouseOpensAtItsLevelAndItsCardAndPinEnterIt) {
  Preferences::SetInt(HouseKeys::Defended("Coyote Crossing"), 1);
  Preferences::SetInt(SaveKeys::kHammers, 2);
  LaunchAt(14);
  OpenTab();
  Snapshot("houses-level-mode");
  EXPECT_TRUE(Sight::Pressable("HouseCards/Coyote Crossing/Build"));
  EXPECT_TRUE(Sight::Shown("Coyote Crossing/Build/alert")) << "hammers to spend, battles won or not";
  EXPECT_FALSE(Sight::Shown("Deadwood Depot/Build"));
  EXPECT_TRUE(Sight::Shown("Deadwood Depot/Waits"));
  EXPECT_THAT(Sight::Texts(), Contains("33"));
  EXPECT_FALSE(Sight::Pressable("Deadwood Depot/Defend")) << "not repaired yet";
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());

  Tap("Map/Land/Coyote Crossing/Button");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  LaunchAt(14);
  OpenTab();
  Tap("HouseCards/Coyote Crossing/Build");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");

  // Once repaired, the house can be defended.
  Preferences::SetInt(HouseKeys::Repaired("Coyote Crossing"), 1);
  LaunchAt(14);
  OpenTab();
  Snapshot("houses-repaired");
  EXPECT_TRUE(Sight::Shown("Coyote Crossing/Repaired"));
  Tap("HouseCards/Coyote Crossing/Defend");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
}

// The first house wants four keys.
constexpr char kKeyMode[] = R"({"B_META_UNLOCK_WITH_KEY": true, "S_METAKEYLIST": "{\"MetaKeysList\": [)"
                            R"({\"HouseName\": \"Coyote Crossing\", \"RequiredKey\": 4}, )"
                            R"({\"HouseName\": \"Deadwood Depot\", \"RequiredKey\": 5}]}"})";

TEST_F(HouseMapTest, InKeyModeATapPutsInWhatKeysItCanAndTheFullCardOpensTheNext) {
  const struct {
    int keys, putIn;
    std::string count;
    int keysLeft;
    bool opens;
  } cases[] = {{3, 2, "4/4", 1, true}, {1, 0, "1/4", 0, false}};
  for (const auto& [keys, putIn, count, keysLeft, opens] : cases) {
    SCOPED_TRACE(count);
    Preferences::SetInt(SaveKeys::kKeys, keys);
    Preferences::SetInt(HouseKeys::KeysPutIn("Coyote Crossing"), putIn);
    Preferences::SetInt(HouseKeys::KeySlotUsed("Coyote Crossing", 1), 0);
    LaunchAt(14, kKeyMode);
    OpenTab();
    EXPECT_TRUE(Sight::Shown("Coyote Crossing/Keys/Key1"));
    EXPECT_FALSE(Sight::Shown("Deadwood Depot/Keys/Key1")) << "the next card waits for this one";
    Snapshot("houses-key-mode-before");
    Tap("Coyote Crossing/Keys/Key1");
    hands.Wait(2);
    Snapshot(opens ? "houses-key-mode-opened" : "houses-key-mode-part");

    EXPECT_THAT(Sight::Texts(), Contains(count));
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), keysLeft);
    EXPECT_EQ(Preferences::GetInt(HouseKeys::KeysPutIn("Coyote Crossing")), putIn + keys - keysLeft);
    EXPECT_EQ(static_cast<bool>(Sight::Pressable("Coyote Crossing/Build")), opens);
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Coyote Crossing/Keys/Key*")), !opens) << "no slot left over";
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Deadwood Depot/Keys/Key1")), opens);
    EXPECT_FALSE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
    EXPECT_EQ(static_cast<bool>(Sight::Shown("HousesTab/alert")), keysLeft > 0) << "the tab's key badge";
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Map/Land/Coyote Crossing/Bar")), !opens) << "the pin follows";
    if (opens) {
      Tap("Map/Land/Coyote Crossing/Button");
      EXPECT_EQ(EnteredScene(), "Coyote Crossing") << "in the same visit of the page";
    }
  }

  // The second case has spent the last key: the slot and the house's pin refuse.
  Tap("Coyote Crossing/Keys/Key1");
  EXPECT_TRUE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
  hands.Wait(3.5f);
  Tap("Map/Land/Coyote Crossing/Button");
  EXPECT_TRUE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level14");

  LaunchAt(14, kKeyMode);
  OpenTab();
  EXPECT_THAT(Sight::Texts(), Contains("1/4")) << "after a relaunch";

  // The game was left while the last keys flew: the count is saved, the slots are not.
  Preferences::SetInt(HouseKeys::KeysPutIn("Coyote Crossing"), 4);
  Preferences::SetInt(HouseKeys::KeySlotUsed("Coyote Crossing", 1), 0);
  LaunchAt(14, kKeyMode);
  OpenTab();
  EXPECT_FALSE(Sight::Shown("Coyote Crossing/Keys/Key*")) << "a full card takes no more";
  EXPECT_TRUE(Sight::Pressable("Coyote Crossing/Build"));
}

TEST_F(HouseMapTest, TheMapCentresOnTheChapterAndUncoversARegionAfterItsLevel) {
  const struct {
    int level;
    std::string chapter;
    bool targetShown, secondHouseRegionOpen;
  } cases[] = {{32, "Chapter2", false, false},
               {33, "Chapter2", false, true},
               {47, "Chapter2", false, true},
               {48, "Chapter3", true, true},
               {500, "Chapter9", false, true}};
  for (const auto& [level, chapter, targetShown, secondHouseRegionOpen] : cases) {
    SCOPED_TRACE(level);
    LaunchAt(level);
    OpenTab();
    if (level == 48) Snapshot("houses-map-target");
    EXPECT_TRUE(Sight::Shown(chapter + "/Here"));
    EXPECT_EQ(Sight::Shown("Covers/Region2") == nullptr, secondHouseRegionOpen);
    EXPECT_EQ(static_cast<bool>(Sight::Shown("TargetWindow")), targetShown);
    if (targetShown) {
      EXPECT_THAT(Sight::Texts(), Contains("CURRENT TARGET :"));
    }
  }
  // The current chapter's pin opens and closes the window with the next boss.
  Tap("Chapter9/Button");
  EXPECT_TRUE(Sight::Shown("TargetWindow"));
  EXPECT_THAT(Sight::Texts(), Contains("NEXT TARGET :"));
  Tap("Chapter9/Button");
  EXPECT_FALSE(Sight::Shown("TargetWindow"));
}

TEST_F(HouseMapTest, TheToursHandLeadsIntoTheFirstHouseInEitherMode) {
  for (const bool keys : {false, true}) {
    SCOPED_TRACE(keys);
    Preferences::DeleteAll();
    Preferences::SetInt(SaveKeys::kKeys, 2);
    LaunchAt(13, fmt::format(R"({{"B_META_UNLOCK_WITH_KEY": {}}})", keys));
    PutStoryAway();
    Tap("TabTutorial");
    EXPECT_TRUE(Sight::Shown("HousesPage"));
    Snapshot(keys ? "houses-tour-keys" : "houses-tour");
    Tap("TabTutorial");
    if (keys) {
      EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 0);
      hands.Wait(2);
      Tap("TabTutorial");
    }
    EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  }
}

TEST_F(HouseMapTest, TheBotPutsInItsKeysAndGoesToWorkOnTheHouse) {
  Preferences::SetInt(SaveKeys::kKeys, 2);
  Preferences::SetInt(SaveKeys::kHammers, 1);
  LaunchAt(14, R"({"B_META_UNLOCK_WITH_KEY": true})");
  bot.style = PlayStyle::Thrifty;
  ASSERT_TRUE(bot.PlayUntil([] { return Service<Scenes>().ActiveName() == "Coyote Crossing"; }));
  EXPECT_EQ(Preferences::GetInt(HouseKeys::KeysPutIn("Coyote Crossing")), 2);
}

}  // namespace

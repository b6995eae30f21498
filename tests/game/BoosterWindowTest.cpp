/*
 * Checks the window that deals boosters before a level: what it draws, what it shows, and how
 * stock is given and kept. The fixture prepares the settings and the saved level before anything
 * starts, so each test begins with Launch. The draw is read from the player, where the level
 * itself takes it from, rather than from the window.
 */
#include <set>

#include "battle/player/PlayerController.h"
#include "content/Catalog.h"
#include "content/boosters/Boosters.h"
#include "loadout/boosters/BoosterButtonCreater.h"
#include "platform/math/Numbers.h"
#include "platform/services/AdService.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

class BoosterWindowTest : public GameTest {
 protected:
  BoosterWindowTest() {
    // Must be in place before Launch. The default value gives each booster 2 charges, from which
    // the sums in the tests start.
    remoteSettings = R"({"I_ENABLE_POWERUPS_LEVEL": 2, "I_BOOSTER_DEFAULT_VALUE": 2})";
    SaveAtLevel(2);
  }

  static const Boosters& Table() { return Service<Catalog>().Get<Boosters>(); }
  static const std::vector<Ref<BoosterData>>& Drawn() {
    return GetInScene<PlayerController>()._SelectedBoosterDatas;
  }
};

TEST_F(BoosterWindowTest, ThreeDifferentBoostersGoIntoTheLevelAndOnlyAPaidVideoAddsOne) {
  Launch();
  Tap("Front/Battle");
  RunSeconds(1.5f);
  Snapshot("boosters");
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  std::set<std::string> names;
  for (const Ref<BoosterData>& booster : Drawn()) names.insert(booster->_BoosterName);
  // The set drops repeated names, so a booster drawn twice would leave fewer than 3.
  EXPECT_EQ(names.size(), 3);

  for (const VideoEnding ending :
       {VideoEnding::Paid, VideoEnding::ClosedEarly, VideoEnding::Failed, VideoEnding::Paid}) {
    AdService::Get().ScriptEnding(ending);
    Tap("BoosterWindow/OneMore");
  }
  EXPECT_EQ(Drawn().front()->_BoosterValue, 4);
  EXPECT_THAT(Sight::Texts(), testing::Contains("4"));

  Tap("BoosterWindow/Go");
  EXPECT_FALSE(Sight::Shown("BoosterWindow"));
  for (const std::string& name : names) EXPECT_TRUE(Sight::Shown(name)) << name;
}

TEST_F(BoosterWindowTest, EachCardShowsItsNameAndStockFromItsFirstFrame) {
  Launch();
  hands.Tap("Front/Boosters", 5);
  const auto& window = GetInScene<BoosterButtonCreater>();
  for (int frame = 0; frame < 90; ++frame) {
    for (int card = 0; card < CountOf(window.buttons); ++card) {
      const SceneObject& shown = *window.buttons[card];
      const BoosterData& booster = *window._SelectedBoosterDatas[card];
      ASSERT_TRUE(shown.Child(3).ActiveSelf()) << "frame " << frame;
      ASSERT_EQ(shown.Child(3).Get<UiText>().Text(), booster._BoosterName) << "frame " << frame;
      ASSERT_EQ(shown.Child(4).Get<UiText>().Text(), ToText(booster._BoosterValue)) << "frame " << frame;
    }
    if (frame == 30) Snapshot("boosters-dealt-halfway");
    RunFrames();
  }
  // The loops above pass over an empty window without a check, so this makes sure that cards were
  // dealt at all.
  EXPECT_EQ(window.buttons.size(), 3);
}

TEST_F(BoosterWindowTest, PrizesWonBeforeTheWindowOpensAreKeptAndWipeNothing) {
  Preferences::SetInt("Dynamite0", 5);
  Launch();
  Table().list->AddStock(Table().OfKind("Heal"), 1);
  // Opens the window twice to show that the default 2 is added once only: Dynamite has 5 + 2 = 7,
  // and Heal 1 + 2 = 3.
  for (int opening = 0; opening < 2; ++opening) {
    Tap("Front/Boosters");
    Tap("BoosterWindow/Go");
  }
  EXPECT_EQ(Preferences::GetInt("Dynamite0"), 7);
  EXPECT_EQ(Preferences::GetInt("Multi Kill1"), 2);
  EXPECT_EQ(Preferences::GetInt("Heal Pack2"), 3);
}

TEST_F(BoosterWindowTest, TheWindowComesBeforeEverySecondLevel) {
  Launch();
  bot.style = PlayStyle::Careless;
  std::vector<bool> broughtBoosters;
  for (int wins = 1; wins <= 3; ++wins) {
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.Wins() == wins; }));
    // Read as soon as the win is counted, while the selection is still that of the level just won.
    broughtBoosters.push_back(!Drawn().empty());
  }
  EXPECT_THAT(broughtBoosters, testing::ElementsAre(true, false, true));
}

TEST_F(BoosterWindowTest, WithFewerThanThreeBoostersTheDrawTakesThoseThereAre) {
  Launch();
  // Shortens the loaded table itself, after Launch and before the window draws from it.
  Table().list->_BoosterDatas.resize(2);
  Tap("Front/Boosters");
  EXPECT_EQ(Drawn().size(), 2);
  for (const std::string& text : Sight::Texts()) {
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("three")))
        << "the window promises no more than it shows";
  }
}

}  // namespace

/*
 * Plays levels from launch to the end screens and checks what is paid, saved and logged, along
 * with what the screens show. A test saves a level and remote settings through LaunchAt, lets the
 * bot win or forces a death, and then works the result screens by tapping what is visible.
 * Expected money comes from the kill counts of the player in the current scene, so it has to be
 * read before another scene takes over. AdService scripts how a video ends, and ServiceLog tells
 * which adverts, payments and level events took place.
 */
#include "battle/player/PlayerController.h"
#include "core/economy/MoneyController.h"
#include "core/economy/Multiplicator.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/results/UnlockController.h"
#include "loadout/boosters/BoosterData.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class LevelLoopTest : public GameTest {
 protected:
  // Preferences that a test sets before this call still hold at launch, which the tests with a
  // partly filled hat bar rely on.
  void LaunchAt(int level, std::string settings = "{}") {
    remoteSettings = std::move(settings);
    SaveAtLevel(level);
    // Today's login reward is taken already, so that only the level pays.
    Preferences::SetInt("DayCount", 1);
    Preferences::SetString("NextDay", (WallClock::Now() + std::chrono::days{1}).PackedLocal());
    Preferences::SetInt("RewardClaimed1", 1);
    Launch();
  }

  // Waits up to 20 seconds for the button, gives the screen half a second to settle and then
  // checks that no text is cut off. A failed ASSERT leaves this helper but not the calling test,
  // which runs on with its next line.
  void Await(std::string_view button) {
    ASSERT_TRUE(hands.WaitUntil([&] { return Sight::Pressable(button); }, 20))
        << button << " on " << Sight::ScreenName();
    hands.Wait(0.5f);
    EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  }

  // A boss level shows BossDefeat before its win screen, so either one ends the fight. Callers
  // still have to wait for the button they want.
  void Win() {
    ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("WinScreen") || Sight::Shown("BossDefeat"); }));
  }

  // Works both from the home screen, where the battle has to be started, and in a ride that is
  // already under way. It returns once the fail screen can be used.
  void Die() {
    if (Sight::Pressable("Front/Battle")) Tap("Front/Battle");
    ASSERT_TRUE(hands.WaitUntil([] { return Gunman::ReadyPlayer(); }, 20));
    // The flag is set by hand and the hit of 10000 is dealt directly, so the death does not depend
    // on an enemy finding his aim.
    Player()._canShootable = true;
    Player().GetDamageFromEnemy(*Player()._camera, 10000);
    Await("FailScreen/Restart");
  }

  // Lets the video run its full length and half a second more. Tests that want it cut short tap
  // AdCard/Close instead.
  void WatchVideo(std::string_view button) {
    Tap(button);
    hands.Wait(AdService::kAdSeconds + 0.5f);
  }

  // The point is worked out once and tapped twice, so the second tap lands in the same place even
  // if the first has already removed the button. This is how a double tap is checked to pay once.
  void PressTwice(std::string_view button) {
    Await(button);
    const Vec2 point = *Sight::PointOf(*Sight::Pressable(button));
    hands.TapAt(point);
    hands.TapAt(point);
  }

  static PlayerController& Player() { return GetInScene<PlayerController>(); }
  static int SavedLevel() { return Preferences::GetInt(SaveKeys::kLevelNumber); }
  static int SavedMoney() { return Preferences::GetInt(SaveKeys::kMoney); }
  // Ten for each kill and for each head shot.
  static int Bounty() { return 10 * (Player()._killedStat + Player()._headShootStat); }
};

TEST_F(LevelLoopTest, AWinIsMultipliedPaidOnceAndKept) {
  LaunchAt(2, R"({"B_LEAGUE_ENABLE": true, "I_LEAGUE_UNLOCK_LEVEL": 1})");
  hands.Wait(1.5f);
  Snapshot("loop-home");
  Win();
  Await("WinScreen/NoThanks");
  hands.Wait(1);
  Snapshot("loop-win");
  // The next level is saved as soon as the win screen is up, before any reward is chosen.
  EXPECT_EQ(SavedLevel(), 3);
  // XP counts a head shot double, unlike the bounty. Five kills with two head shots give 5 * 10 +
  // 2 * 20 = 90 XP, but 10 * (5 + 2) = 70 in money.
  EXPECT_EQ(Preferences::GetInt("RankPlayerXP"), Player()._killedStat * 10 + Player()._headShootStat * 20);

  PressTwice("WinScreen/Multiply");
  // Read after the tap has settled the multiplier and before the scene changes. The cast drops any
  // fraction; a bounty of 70 at 1.5 gives 105.
  const int paid = static_cast<int>(GetInScene<Multiplicator>().Multply * Bounty());
  hands.Wait(1.5f);
  Snapshot("loop-ad");
  hands.Wait(3);
  Snapshot("loop-paying");
  Await("WinScreen/Next");
  Snapshot("loop-hat");
  // One name, although the button was pressed twice.
  EXPECT_THAT(ServiceLog::Names("video"), ElementsAre("Win-Multiplier"));
  EXPECT_THAT(ServiceLog::Names("resource"), testing::IsSupersetOf({"Win-Money", "Win-Star", "Win-Hammer"}));
  EXPECT_THAT(ServiceLog::Names("level"), ElementsAre("started", "completed"));
  EXPECT_THAT(ServiceLog::Names("design"), Contains(testing::EndsWith(":2:Successed")));
  EXPECT_GT(paid, Bounty());
  // The multiplied sum takes the place of the plain bounty and is not added to it.
  EXPECT_EQ(SavedMoney(), paid);

  Tap("WinScreen/Next");
  AwaitSceneChange();
  Launch();
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({std::string("LEVEL 3"), std::to_string(paid)}));
}

// The wheel's button opens where the fire button was, while the last taps of the fight may still come.
TEST_F(LevelLoopTest, ATapOnTheClaimAsItAppearsAsksForNoVideoAndOneAfterItsPopInDoes) {
  LaunchAt(2);
  Win();
  // Waits for the button to be shown, not to be pressable as Await does, since the tap under test
  // has to come in between.
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Shown("WinScreen/Multiply") != nullptr; }, 10));
  const Area claim = Sight::Shown("WinScreen/Multiply")->Get<UiRect>().WorldArea();
  const Vec2 point = Service<Interface>().CanvasToScreen(claim.Center());
  hands.TapAt(point);
  hands.Wait(1);
  EXPECT_THAT(ServiceLog::Names("video"), IsEmpty());
  EXPECT_FALSE(Sight::Shown("AdCard"));

  hands.TapAt(point);
  hands.Wait(1);
  EXPECT_THAT(ServiceLog::Names("video"), ElementsAre("Win-Multiplier"));
}

// The stars are worked out a moment after the card shows, and until then it shows no number for them.
TEST_F(LevelLoopTest, TheVictoryCardShowsNoStarsUntilTheyAreKnown) {
  LaunchAt(2);
  Win();
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Shown("Earnings/Earned-star") != nullptr; }, 10));
  const UiText& stars = Sight::Shown("Earnings/Earned-star")->Get<UiText>();
  std::vector<std::string> shown;
  // The text is noted at each check until it is no longer blank. The last entry is the number
  // itself, so more than 60 entries mean at least 60 blank ones before it.
  ASSERT_TRUE(hands.WaitUntil(
      [&] {
        shown.push_back(stars.Text());
        return !stars.Text().empty();
      },
      6));
  EXPECT_GT(shown.size(), 60) << "it was blank while the stars were worked out";
  const int earned = GetInScene<MoneyController>().EarnStarFromLevel;
  EXPECT_GT(earned, 0);
  EXPECT_EQ(stars.Text(), "+" + std::to_string(earned));
}

TEST_F(LevelLoopTest, AMultiplierVideoThatComesToNothingLeavesThePlainReward) {
  // An index of 2 with a trigger level of 3 makes this win use the Hot placement seen in the log
  // below.
  Preferences::SetInt("HotEOLLEvelIndex", 2);
  LaunchAt(2, R"({"I_HOT_EOL_TRIGGER_LEVEL": 3, "I_FIRST_INTERSTITIAL_SECONDS": 0})");
  Win();
  Await("WinScreen/NoThanks");
  Snapshot("loop-hot");
  // Two ways to lose the video are tried in turn: closing it by hand, then a scripted failure.
  // Both requests are logged, and the reward buttons have to work after each.
  Tap("WinScreen/Multiply");
  Tap("AdCard/Close");
  AdService::Get().ScriptEnding(VideoEnding::Failed);
  Tap("WinScreen/Multiply");
  hands.Wait(0.5f);
  Snapshot("loop-video-failed");
  EXPECT_THAT(ServiceLog::Names("video"), ElementsAre("Hot-Multiplier-Rewarded", "Hot-Multiplier-Rewarded"));

  PressTwice("WinScreen/NoThanks");
  Await("WinScreen/Next");
  // Neither lost video paid anything, and the double press on NoThanks pays the bounty once, with
  // a single interstitial.
  EXPECT_EQ(SavedMoney(), Bounty());
  EXPECT_THAT(ServiceLog::Names("interstitial"), ElementsAre("NoThanks-AfterWin"));
}

TEST_F(LevelLoopTest, TheAdCardShowsAnAdvertisementButNotWhereTheGameAskedForIt) {
  LaunchAt(2, R"({"I_FIRST_INTERSTITIAL_SECONDS": 0})");
  Win();
  Await("WinScreen/NoThanks");
  // The order matters: closing the video early leaves the win screen open, so NoThanks can still
  // be tapped for the second advert. `kind` serves as the log's category and as part of the
  // snapshot's name.
  const struct {
    std::string button, placement, kind, title;
  } ads[] = {{"WinScreen/Multiply", "Win-Multiplier", "video", "Rewarded video"},
             {"WinScreen/NoThanks", "NoThanks-AfterWin", "interstitial", "Advertisement"}};
  for (const auto& [button, placement, kind, title] : ads) {
    Tap(button);
    const SceneObject* card = Sight::Shown("AdCard");
    ASSERT_TRUE(card) << placement;
    Snapshot("loop-ad-" + kind);
    std::vector<std::string> texts;
    for (const UiText* text : card->FindAllInChildren<UiText>()) texts.push_back(text->Text());
    EXPECT_THAT(texts, Contains(title));
    EXPECT_THAT(texts, testing::Each(testing::Not(testing::HasSubstr(placement))));
    EXPECT_THAT(ServiceLog::Names(kind), Contains(placement));
    Tap("AdCard/Close");
  }
}

TEST_F(LevelLoopTest, NoFlurryOfTouchesPaysOrAdvancesALevelTwice) {
  // Each seed gives the monkey another run of touches and is printed on failure, so that the run
  // can be repeated. Money is set to 0 each round because preferences outlast a launch.
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Preferences::SetInt(SaveKeys::kMoney, 0);
    LaunchAt(2);
    Win();
    // The wheel may still be inactive, so the search includes inactive objects. The reference
    // turns empty when the wheel is gone, which ends the monkey's run.
    const Ref wheel = GetInScene<Multiplicator>(Inactive::Include);
    // Taken now, because the monkey may leave the scene and this player with it.
    const int bounty = Bounty();
    Bot monkey{[this] { RunFrames(); }, PlayStyle::Monkey, seed};
    ASSERT_TRUE(monkey.PlayUntil([&] { return !wheel; })) << "seed " << seed;
    EXPECT_EQ(SavedLevel(), 3);
    // One payment at 1, 1.5, 2, 3 or 10 times the bounty. The bounty is a multiple of ten, so the
    // half comes out exact: 70 * 3 / 2 = 105.
    EXPECT_THAT(SavedMoney(), testing::AnyOf(bounty, bounty * 3 / 2, bounty * 2, bounty * 3, bounty * 10));
    // Exactly three payments per round, which relies on the log starting empty at each launch.
    EXPECT_THAT(ServiceLog::Names("resource"), ElementsAre("Win-Money", "Win-Star", "Win-Hammer"));
  }
}

TEST_F(LevelLoopTest, AFullBarOffersItsHatAndTheFirstLevelsHaveNoWheel) {
  Preferences::SetInt("_unlockedProgress", 75);
  LaunchAt(2, R"({"I_FIRST_EOL_MULTIPLIER": 9})");
  Win();
  Await("WinScreen/NoThanks");
  Snapshot("loop-no-wheel");
  // The multiplier starts at level 9 in these settings and this is level 2, so NoThanks is the way
  // on.
  EXPECT_FALSE(Sight::Shown("Multiply"));
  Tap("WinScreen/NoThanks");
  Await("HatPrize/Claim");
  hands.Wait(0.5f);
  Snapshot("loop-hat-offer");
  // Both windows name the hat as the shop's card does: the second, since the first is worn from the start.
  ASSERT_TRUE(Sight::Shown("HatPrize/Name"));
  EXPECT_EQ(Sight::Shown("HatPrize/Name")->Get<UiText>().Text(), "Straw Hat");
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  WatchVideo("HatPrize/Claim");
  hands.Wait(0.5f);
  Snapshot("loop-hat-won");
  ASSERT_TRUE(Sight::Shown("PrizePreview/Name"));
  EXPECT_EQ(Sight::Shown("PrizePreview/Name")->Get<UiText>().Text(), "Straw Hat");
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  Tap("PrizePreview/Close");
  Tap("WinScreen/Next");
  AwaitSceneChange();
  const auto& unlock = GetInScene<UnlockController>();
  EXPECT_EQ(unlock._playerPreviewButtonCreater_Hats->SelectedIndex, 1);
  // Taking the hat empties the bar and, as the line above checks, puts the hat on.
  EXPECT_EQ(unlock._unlockedProgress, 0);
}

TEST_F(LevelLoopTest, InTheFirstLevelsAHatCanComeEveryThirdWin) {
  Preferences::SetInt("_unlockedProgress", 66);
  LaunchAt(3, R"({"I_FIRST_EOL_MULTIPLIER": 9, "I_FIRST_HAT_LEVEL": 3})");
  Win();
  Await("WinScreen/NoThanks");
  Tap("WinScreen/NoThanks");
  Await("HatPrize/Claim");
  // A win adds 33 here, so three of them reach 99, and that has to be enough for the offer. It is
  // read while the offer is open, before a claim could reset it.
  EXPECT_EQ(GetInScene<UnlockController>()._unlockedProgress, 99);
}

TEST_F(LevelLoopTest, ABossPaysDoubleAndDropsAKey) {
  bot.style = PlayStyle::Careless;  // or he fetches another key from the shop
  LaunchAt(12, R"({"B_META_UNLOCK_WITH_KEY": true})");
  hands.Wait(1.5f);
  Snapshot("loop-boss-home");
  Win();
  hands.Wait(1.4f);
  Snapshot("loop-boss-key");
  hands.Wait(3);
  Snapshot("loop-boss-strip");
  // The key is already saved here, before any button of the win screen is pressed.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 1);
  Await("WinScreen/NoThanks");
  Snapshot("loop-boss-win");
  // The whole bounty is doubled, head shots included: 70 becomes 140.
  EXPECT_EQ(GetInScene<MoneyController>().EarnMoneyFromLevel, 2 * Bounty());
}

TEST_F(LevelLoopTest, AReviveCarriesOnTheSameBattle) {
  LaunchAt(2);
  Die();
  Snapshot("loop-fail");
  Tap("FailScreen/Revive");
  // A video closed early leaves him dead with the fail screen still open, so Revive can be tapped
  // again.
  Tap("AdCard/Close");
  EXPECT_TRUE(Player().IsDead);
  WatchVideo("FailScreen/Revive");
  EXPECT_FALSE(Sight::Shown("FailScreen"));
  Win();
  // A count of 1 shows that the win came in the battle in which he died, not in a fresh one.
  EXPECT_EQ(Player().PlayerDieNumber, 1);
  EXPECT_EQ(SavedLevel(), 3);
}

TEST_F(LevelLoopTest, TheReviveRunsOutButSkipAndRestartStay) {
  LaunchAt(2);
  Die();
  hands.Wait(10);
  Snapshot("loop-fail-late");
  EXPECT_FALSE(Sight::Shown("Revive"));
  WatchVideo("FailScreen/Skip");
  AwaitSceneChange();
  EXPECT_EQ(SavedLevel(), 3);
  // Skipping moves him on to level 3 but pays nothing for the kills made before he died.
  EXPECT_EQ(SavedMoney(), 0);
  Die();
  Tap("FailScreen/Restart");
  AwaitSceneChange();
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level03");
}

TEST_F(LevelLoopTest, WhereHealthCarriesOverAFailGoesBackToTheFirstLevelOfItsBlock) {
  // The first block has no boss before it; the second starts after the boss of level 12.
  for (const auto& [level, first, scene] : {std::tuple{5, 1, "Level01"}, {15, 13, "Level13"}}) {
    SCOPED_TRACE(level);
    LaunchAt(level, R"({"I_PROGRESSPLAYERHEALTHSYSTEM": 1})");
    Die();
    Snapshot("loop-fail-progress");
    Tap("Progress/Restart");
    AwaitSceneChange();
    // Number, label and scene index are separate preferences. All three are compared, since a fail
    // that moved one without the others would bring a relaunch to a mixed-up level.
    const std::string label = "LEVEL " + std::to_string(first);
    EXPECT_EQ(Service<Scenes>().ActiveName(), scene);
    EXPECT_THAT(Sight::Texts(), Contains(label));
    // One consistent position is saved, which a relaunch comes back to.
    EXPECT_EQ(SavedLevel(), first);
    EXPECT_EQ(Preferences::GetString(SaveKeys::kLevelLabel), label);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kSceneIndex), Service<Scenes>().ActiveIndex());
  }
}

TEST_F(LevelLoopTest, ThePickedHardLevelIsFreeOnceAndPaysMore) {
  LaunchAt(
      2,
      R"({"I_LEVEL_PICK_START": 2, "I_LEVEL_PICK_FREQUENCY": 2, "I_PICK_LEVEL_CHOICE": 3, "I_PICK_LEVEL_PRICE": 1})");
  hands.Wait(1);
  Tap("Front/Battle");
  Await("PickLevel/Accept");
  Snapshot("loop-pick");
  Tap("PickLevel/Accept");
  hands.Wait(1);
  // The first pick asks for no video.
  EXPECT_THAT(ServiceLog::Names("video"), IsEmpty());
  EXPECT_EQ(Player()._shotableTime, 1.5f);
  Win();
  Await("WinScreen/NoThanks");
  Snapshot("loop-premium-win");
  EXPECT_EQ(GetInScene<MoneyController>().EarnMoneyFromLevel, 2 * Bounty());
  // The hard version stands in for level 2, so winning it moves him on to level 3 like a plain
  // win.
  EXPECT_EQ(SavedLevel(), 3);
  EXPECT_EQ(Preferences::GetInt("PickLevelIncrement"), 1);
  EXPECT_EQ(Preferences::GetInt("pick_level_choice_Rotation"), 2);
}

TEST_F(LevelLoopTest, APickedRideStartsByItselfAndLeadsBackToTheSameLevel) {
  LaunchAt(2, R"({"I_LEVEL_PICK_START": 2, "I_PICK_LEVEL_CHOICE": 2})");
  Tap("Front/Battle");
  // The ending has to be scripted before the tap that asks for the video. After the failed one the
  // window still takes another Accept, and with ClosedEarly the scene changes to the ride.
  AdService::Get().ScriptEnding(VideoEnding::Failed);
  Tap("PickLevel/Accept");
  Snapshot("loop-pick-train");
  AdService::Get().ScriptEnding(VideoEnding::ClosedEarly);
  Tap("PickLevel/Accept");
  AwaitSceneChange();
  Snapshot("loop-ride");
  EXPECT_THAT(Service<Scenes>().ActiveName(), StartsWith("Train"));
  // The battle is already running, with no tap on Front/Battle in this scene.
  EXPECT_TRUE(Player().IsLevelStart);

  // Set back to Paid before the fail screen's Skip, which asks for a video of its own.
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Die();
  Tap("FailScreen/Skip");
  AwaitSceneChange();
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level02");
  // The ride does not count as level 2: the saved level stays, the pick flags are cleared, and no
  // level event has been logged.
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_FALSE(Remote().IgnorePickLevel || Remote().SelectedPremiumLevel);
  EXPECT_THAT(ServiceLog::Names("level"), IsEmpty());
}

TEST_F(LevelLoopTest, EachCommunityPageRewardsItsFirstVisit) {
  LaunchAt(21, R"({"I_ENABLE_POWERUPS_LEVEL": 4, "I_BOOSTER_DEFAULT_VALUE": 2})");
  const int heals = Player()._healNumber;
  Tap("Community/FirstPage");
  // The second tap on the same page must add nothing, so the count below is the old one plus 3,
  // not plus 6.
  Tap("Community/FirstPage");
  Await("Community/Later");
  Snapshot("loop-community");
  EXPECT_EQ(Preferences::GetInt("DustvaneHealNumber"), heals + 3);
  Tap("Community/SecondPage");
  EXPECT_EQ(Preferences::GetInt("Heal Pack2"), 3) << "the gift goes where a level takes its heals from";
  EXPECT_EQ(Preferences::GetInt("Multi Kill1"), 3);
  Launch();
  // With both pages visited the window has no reward left to offer and stays away.
  EXPECT_FALSE(Sight::Shown("Community"));

  // The booster window's first fill comes on top of the gifts, and its cards show the sum.
  Tap("Front/Boosters");
  hands.Wait(1.5f);
  Snapshot("loop-community-boosters");
  for (const Ref<BoosterData>& booster : Player()._SelectedBoosterDatas) {
    const bool gift = booster->_BoosterName == "Heal Pack" || booster->_BoosterName == "Multi Kill";
    // The settings fill each booster with 2, and the two gifts of 3 bring theirs to 5.
    EXPECT_EQ(booster->_BoosterValue, gift ? 5 : 2) << booster->_BoosterName;
    EXPECT_THAT(Sight::Texts(), Contains(ToText(booster->_BoosterValue)));
  }
}

TEST_F(LevelLoopTest, TheHomeScreenOffersStarsAndWarnsOfALostNetwork) {
  LaunchAt(14, R"({"B_INTERNET_BLOCK_ENABLE": true, "I_ENABLE_POWERUPS_LEVEL": 20})");
  // The network is cut after the launch, and three seconds are allowed for the notice to appear.
  // It is restored before the star video is watched.
  Device::Get().networkReachable = false;
  hands.Wait(3);
  Tap("Front/Boosters");
  Snapshot("loop-home-offline");
  // Level 14 is below the 20 at which these settings open the boosters.
  EXPECT_THAT(Sight::Texts(), Contains("LOCKED"));
  EXPECT_TRUE(Sight::Shown("notice.offline"));
  Device::Get().networkReachable = true;
  WatchVideo("StarOffer/Claim");
  hands.Wait(3);
  EXPECT_FALSE(Sight::Shown("notice.offline") || Sight::Shown("Toast"));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 15);
}

}  // namespace

/*
 * Checks how the currency hub and the parts around it count, show and pay out rewards. The fixture
 * starts a real hub with plain counters, and the tests then set stored values or statistics
 * directly and read back labels, preferences or the service log. Timed tests depend on the order
 * of their steps, since a counter may change while its animation is still running.
 */
#include "core/economy/MoneyTransferAnimForQuest.h"
#include "core/economy/Multiplicator.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/results/UnlockController.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenPlayer.h"
#include "tests/rules/HubTest.h"

using testing::ElementsAre;

namespace {

class EconomyTest : public HubTest {
 protected:
  // Without a value in the answer the trigger level becomes 1000. Setting 3 keeps the hot wheel
  // within reach of the level index that its test stores.
  EconomyTest() { StartHub(R"({"I_HOT_EOL_TRIGGER_LEVEL": 3})"); }

  Multiplicator& MakeWheel() {
    return Make<Multiplicator>([this](Multiplicator& made) {
      for (auto* label : {&made.TwoX1, &made.TwoX2, &made.ThreeX1, &made.ThreeX2, &made.FourX, &made.FourX2,
                          &made.TenX1, &made.MultplyText, &made.NewScoreText}) {
        *label = Element<UiText>();
      }
      made._AnimArrow = made.Object();
      // An empty tween does not turn the arrow, so its angle is the one that FactorAt sets.
      made._Anim = made.Object().Add<TweenPlayer>([](SceneObject&) { return Tween{}; });
    });
  }

  static float FactorAt(Multiplicator& wheel, float degrees) {
    wheel._AnimArrow->SetLocalEuler({0, 0, degrees});
    wheel.ReadArrow();
    return wheel.Multply;
  }
};

TEST_F(EconomyTest, ASpendCountsDownNoFurtherThanZeroThenShowsTheTruth) {
  hub->UIAnimationStarFromUi = MakeFlight(0);
  hub->Star->Value = 20;
  hub->ScoreStarUpdateWithAnimation(hub->Object(), 30, 35);
  // The stored value changes while the label is still counting, so the final text shows whether
  // the label ends on the stored value or on its own target.
  hub->Star->Value = 7;
  EXPECT_EQ(hub->UIAnimationStarFromUi->SpawnedImage.size(), 20u);
  RunSeconds(0.25f);
  // Halfway from 20 to 0 is 10. A countdown by the full 30 would be heading for -10 and read about
  // 5 here.
  EXPECT_NEAR(std::stoi(hub->StarText->Text()), 10, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(hub->StarText->Text(), "7");
}

TEST_F(EconomyTest, CounterSetsLeaveACounterAloneUntilItTakesPart) {
  const std::array groups{&hub->MoneyGroup, &hub->StarGroup, &hub->HammerGroup, &hub->KeyGroup};
  for (auto* group : groups) *group = CreateObject("Group");
  const auto shownAfter = [&](void (MoneyController::*set)()) {
    ((*hub).*set)();
    std::string shown;
    // One sign for each group, in the order money, star, hammer, key. The calls run on one hub, so
    // each set starts from what the set before it left: the key hidden by the skin set has to come
    // back for the shop.
    for (const auto* group : groups) shown += (*group)->ActiveSelf() ? '+' : '-';
    return shown;
  };
  hub->KeyActiveForNow = true;
  EXPECT_EQ(shownAfter(&MoneyController::ActivateGameScores), "+++-");
  EXPECT_EQ(shownAfter(&MoneyController::ActivateMetaScores), "--++");
  EXPECT_EQ(shownAfter(&MoneyController::ActivateSkinScores), "++--");
  EXPECT_EQ(shownAfter(&MoneyController::ActivateShopScores), "++-+");
  EXPECT_EQ(shownAfter(&MoneyController::ActivateLeagueScores), "----");
}

TEST_F(EconomyTest, TheHeadShotShareDecidesTheStarTier) {
  hub->unlockController = Dormant<UnlockController>();
  hub->unlockController->_rewardStar = 2;
  // The rows sit around the tier limits: 20% gives tier 1, 30% and 80% give tier 2, 90% gives tier
  // 3. A level without kills has no share to divide and counts as tier 3.
  for (const auto& [headShots, kills, tier] :
       {std::tuple{2, 10, 1}, {3, 10, 2}, {4, 13, 2}, {8, 10, 2}, {9, 10, 3}, {0, 0, 3}}) {
    hub->playerController->_headShootStat = headShots;
    hub->playerController->_killedStat = kills;
    EXPECT_EQ(hub->CalculateHeadShotToStar(), tier) << headShots << " of " << kills;
    EXPECT_EQ(hub->EarnStarFromLevel, 2 * tier);
  }
  // The 0 of 0 from the last row still stands, so its tier 3 doubles to 6, and 6 times the reward
  // of 2 is 12.
  Remote().SelectedPremiumLevel = true;
  EXPECT_EQ(hub->CalculateHeadShotToStar(), 6);
  EXPECT_EQ(hub->EarnStarFromLevel, 12);
}

TEST_F(EconomyTest, TheWheelTakesTheFactorUnderItsArrowUntilItIsStopped) {
  Multiplicator& wheel = MakeWheel();
  wheel.SetCurrentLevelScore(130);
  // The rows share one wheel, so their order matters: 25, 13 and 20 degrees come right after two
  // readings of 10 and expect 10 as well.
  for (const auto& [degrees, factor] : {std::pair{15.f, 1.5f},
                                        {10, 2},
                                        {3, 3},
                                        {0.5f, 10},
                                        {-0.5f, 10},
                                        {25, 10},
                                        {13, 10},
                                        {20, 10},
                                        {-4, 3},
                                        {-8, 2},
                                        {-15, 1.5f}}) {
    EXPECT_EQ(FactorAt(wheel, degrees), factor) << degrees;
  }
  // The last row left the factor at 1.5, and 130 * 1.5 is 195.
  EXPECT_EQ(wheel.NewScoreText->Text(), "195");
  wheel.StopMultplyAndSendValue();
  EXPECT_EQ(FactorAt(wheel, 0.5f), 1.5f);
  EXPECT_EQ(wheel.MultplyText->Text(), "x1.5");
}

TEST_F(EconomyTest, TheWheelRunsHotAfterLevelsWithoutAVideoAndFillsUpAShortList) {
  Preferences::SetInt("HotEOLLEvelIndex", 3);
  EXPECT_EQ(MakeWheel().TenX1->Text(), "x20");
  // The labels are filled while a wheel is being made, so the changed list needs a second wheel.
  // One entry sets the first factor, and the third label still gets a number.
  Remote().hot_eol_multiplier_Converted = {7};
  const Multiplicator& wheel = MakeWheel();
  EXPECT_EQ(wheel.TwoX2->Text(), "x7");
  EXPECT_EQ(wheel.FourX2->Text(), "x3");
}

TEST_F(EconomyTest, TwoQuickQuestClaimsAreEachPaidOnce) {
  auto& flyer = Make<MoneyTransferAnimForQuest>();
  flyer.type = MoneyTransferAnimForQuest::kStar;
  flyer._uiAnimation = MakeFlight(4);
  RunFrames();
  flyer.playerController = hub->playerController;
  flyer.TransferMoney(20);
  RunSeconds(1.2f);
  flyer.TransferMoney(30);
  RunSeconds(3);
  // An amount left over from the first two claims would be paid again with this one and push the
  // total past 20 + 30 + 1.
  flyer.TransferMoney(1);
  RunSeconds(3);
  EXPECT_EQ(Preferences::GetInt("StarScore"), 51);
  EXPECT_EQ(ServiceLog::Names("resource").at(0), "DailyQuestStar");
}

TEST_F(EconomyTest, AKillReportsAtMostOneCheckpoint) {
  OstraAnalytics& analytics = *hub->_OstraAnalytics;
  analytics.playerController = hub->playerController;
  analytics.saveLoadManager = Dormant<SaveLoadManager>();
  analytics.saveLoadManager->_OutputSceneIndexNumber = 12;
  analytics.Checkpoint1 = analytics.Checkpoint2 = 1;
  analytics.Checkpoint3 = 2;
  // The first kill meets checkpoints 1 and 2 at once but reports the first alone, and a repeated
  // count reports nothing more.
  for (const int kills : {0, 1, 1, 2, 2}) {
    analytics.playerController->_killedStat = kills;
    analytics.Checkpoint();
  }
  EXPECT_THAT(ServiceLog::Names("design"), ElementsAre("Checkpoint:First12", "Checkpoint:Third12"));
}

}  // namespace

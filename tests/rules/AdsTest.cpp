/*
 * Covers when interstitials are let through and what watching a rewarded video brings. The gate
 * tests start the hub with remote settings, ask for adverts in a scripted order and read the
 * service log to see what was shown. The video tests script how the next video ends, press
 * buttons, and let frames pass so that the outcome reaches its listeners. Preferences hold the
 * counts that outlast a single request, so tests both seed and inspect them.
 */
#include "core/ads/BonusMoney.h"
#include "core/ads/ChineseRW.h"
#include "core/ads/OstraAdIntegration.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/services/AdService.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiButton.h"
#include "tests/rules/HubTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdGateTest : public HubTest {
 protected:
  // Asking is not free of effects: an interstitial that is shown counts for later requests, and
  // the log is wiped, including any videos noted so far.
  bool IsShown() {
    ServiceLog::Clear();
    hub->ShowInterstitials("Test");
    RunFrames();
    return !ServiceLog::Names("interstitial").empty();
  }

  // For each 'i' of the script, '+' if that request is shown and '-' if not. A 'v' watches a video.
  std::string Play(std::string_view script) {
    std::string shown;
    for (const char step : script) {
      if (step == 'i') shown += IsShown() ? '+' : '-';
      // Runs no frame of its own, and leaves the log alone, so successive videos stay readable.
      if (step == 'v') hub->ShowRewardedVideo("Test");
    }
    return shown;
  }

  void SetLevel(int level) {
    // Writes the level straight into the manager, so no scene has to be loaded. It must follow
    // StartHub, which provides the hub.
    Remote().saveLoadManager = Dormant<SaveLoadManager>();
    Remote().saveLoadManager->_OutputSceneIndexNumber = level;
  }
};

TEST_F(AdGateTest, TheFixedTimersBlockAtFirstAndAfterEachInterstitial) {
  StartHub();
  RunSeconds(119);
  EXPECT_FALSE(IsShown());
  RunSeconds(2);
  EXPECT_EQ(Play("ii"), "+-");
  // The gate reopens between 74 and 76 seconds after an interstitial, against 119 to 121 after the
  // start. The video just before the last request does not hold it back in this mode.
  RunSeconds(74);
  EXPECT_FALSE(IsShown());
  RunSeconds(2);
  EXPECT_EQ(Play("vi"), "+");
}

TEST_F(AdGateTest, TheCountingModesRefuseSoManyRequests) {
  struct Case {
    const char *settings, *script, *shown;
  };
  for (const auto& [settings, script, shown] : {
           // After a video four requests are refused and the fifth is shown; after an interstitial
           // two are refused and the third is shown.
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 2})", "viiiiiiii", "----+--+"},
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 2})", "viiviiiii", "------+"},
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 2, "I_IS_RVBREAK_LEVEL": 0, "I_IS_REPEAT_LEVEL": 0})",
                "ivii", "+++"},
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 2, "I_IS_RVBREAK_LEVEL": 1, "I_IS_REPEAT_LEVEL": 3})",
                "viiii", "---+"},
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 5})", "viiiiiii", "-----+-"},
           Case{R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 6})", "iiiiiii", "-------"},
       }) {
    Relaunch();
    StartHub(settings);
    EXPECT_EQ(Play(script), shown) << settings;
  }
}

TEST_F(AdGateTest, TheCoolDownGoesByModeLevelAndInstallDay) {
  StartHub(R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 4, "I_IS_TIMER_LEVELONE": 1, "I_IS_TIMER_LEVELFIVE": 5,
               "I_IS_TIMER_LEVELTEN": 10, "I_IS_TIMER_LEVELFIFTEEN_PLUS": 15, "I_TIMER_IS_DAY_THREE_PLUS": 33})");
  // Matters only for level 0, which matches none of the level bands and falls back to the timer by
  // install day. The bands include their lower ends: 9 still gives 5 seconds and 10 gives 10.
  Remote().timeSinceInstall = std::chrono::days(40);
  for (const auto& [level, seconds] :
       {std::pair{4, 1}, {5, 5}, {9, 5}, {10, 10}, {14, 10}, {15, 15}, {0, 33}}) {
    SetLevel(level);
    EXPECT_EQ(Remote().ReturnTimerFromRemote(), seconds) << level;
  }
}

TEST_F(AdGateTest, TheManualModeWaitsForItsLevelAndAVideoBuysSomePeace) {
  StartHub(R"({"I_ENABLE_EVOLUTIVE_IS_TIMER": 3, "I_MANUEL_IS_TRIGGER": 10, "I_IS_RVBREAK_TIMER": 20})");
  SetLevel(9);
  EXPECT_FALSE(IsShown());
  SetLevel(10);
  // The level is now high enough, so it is the video's break of 20 seconds that refuses this
  // request.
  EXPECT_EQ(Play("vi"), "-");
  RunSeconds(21);
  EXPECT_TRUE(IsShown());
}

TEST_F(AdGateTest, VideosAreCountedAndTheHighValueOneGoesFirst) {
  StartHub();
  Preferences::SetInt("NumRvsWatched", 3);
  Preferences::SetInt("HotEOLLEvelIndex", 5);
  Play("v");
  RunFrames();
  Play("v");
  // Starting from 3, the fourth video reports the mark of 2, and the fifth reports that mark again
  // together with the mark of 5.
  EXPECT_THAT(ServiceLog::Names("attribution"), ElementsAre("RV_watched_2", "RV_watched_2", "RV_watched_5"));
  EXPECT_EQ(ServiceLog::Entries("video").at(0)["value"], "high");
  EXPECT_EQ(ServiceLog::Entries("video").at(1)["value"], "normal");
  EXPECT_EQ(LevelsSinceVideo::Count(), 0);
}

class VideoTest : public HubTest {
 protected:
  VideoTest() { StartHub(); }

  OstraAdIntegration& MakeButton(const std::string& name) {
    // Nothing here sets _buttonAvailableCheck: the button has to find the check on its own object.
    auto& video = Make<OstraAdIntegration>([&](OstraAdIntegration& made) {
      auto& looks = made.Object().Add<ButtonAvailabilityCheck>();
      looks._button = Element<UiButton>();
      looks.NotAvailableObject = CreateObject("Grey");
    });
    Record(video.RWSuccessEvent, name + " paid");
    Record(video.RWFailedEvent, name + " failed");
    Record(video.RWClosedEvent, name + " closed");
    return video;
  }

  BonusMoney& MakeBonus(const std::string& name) {
    auto& bonus = Make<BonusMoney>([&](BonusMoney& made) {
      made._UniqName = name;
      made._playerController = hub->playerController;
      made._TransferAnimation = MakeFlight(3);
      made.starText = Element<UiText>();
      // Makes a click pay without a video.
      made.RewardedAds = false;
    });
    RunFrames();
    return bonus;
  }

  // Member initialisers run before the constructor's body, so this is bound before StartHub.
  AdService& ads = AdService::Get();
};

TEST_F(VideoTest, AScreenHearsOneOutcomeHoweverOftenItAsks) {
  // The entry is captured by copy because the callbacks run frames later, when the argument is
  // gone.
  const auto note = [this](std::string entry) { return [this, entry] { journal.push_back(entry); }; };
  for (const VideoEnding ending : {VideoEnding::Paid, VideoEnding::ClosedEarly, VideoEnding::Failed}) {
    ads.ScriptEnding(ending);
    for (int press = 0; press < 2; ++press) {
      // The second press comes while the first request is still open, and must not add a second
      // outcome.
      hub->RequestVideo(*this, "Test", {note("rewarded"), note("failed"), note("closed")});
    }
    RunFrames(3);
  }
  // Still ends as Failed, the last ending scripted, so a callback left over from the loop would
  // add another "failed".
  hub->ShowRewardedVideo("Somebody else's");
  RunFrames(3);
  EXPECT_THAT(journal, ElementsAre("rewarded", "closed", "failed"));
}

TEST_F(VideoTest, AButtonWhoseVideoCameToNothingIsNotPaidByAnothers) {
  auto& revive = MakeButton("revive");
  auto& skip = MakeButton("skip");
  Record(revive.NoAvailableEvent, "revive has none");
  Remote().hva_enable = false;
  ads.SetAvailable(false, true);
  revive.ShowRewardedVideo("Revive");
  ads.SetAvailable(true);
  ads.ScriptEnding(VideoEnding::ClosedEarly);
  // Closed early, this request must leave nothing listening, or the paid video below would pay
  // revive as well.
  revive.ShowRewardedVideo("Revive");
  RunFrames();
  ads.ScriptEnding(VideoEnding::Paid);
  skip.ShowRewardedVideo("Skip");
  // The second press changes nothing. One paid video raises both the success and the closed event,
  // in that order.
  skip.ShowRewardedVideo("Skip");
  RunFrames(3);
  EXPECT_THAT(journal, ElementsAre("revive has none", "revive closed", "skip paid", "skip closed"));
}

TEST_F(VideoTest, AnUnavailableButtonLooksItAndExplainsAPress) {
  auto& video = MakeButton("revive");
  const ButtonAvailabilityCheck& looks = *video._buttonAvailableCheck;
  ads.SetAvailable(false);
  RunFrames();
  // Recorded only after the button has settled into its unavailable look, so the journal holds
  // just what the presses below cause.
  Record(video.RWAvailabilityFalseEvent, "no video");
  EXPECT_TRUE(looks.NotAvailableObject->ActiveSelf());
  looks._button->Clicked();
  video.ShowRewardedVideo("Revive");
  EXPECT_THAT(ServiceLog::Names("video"), IsEmpty());

  ads.SetAvailable(true);
  RunFrames();
  looks._button->Clicked();
  EXPECT_FALSE(looks.NotAvailableObject->ActiveSelf());
  EXPECT_THAT(journal, ElementsAre("no video"));

  Device::Get().networkReachable = false;
  EXPECT_TRUE(MakeButton("offline").NoInternet);
}

TEST_F(VideoTest, ABonusPaysItsThreeStepsWhenTheIconsLandAndLosesNone) {
  BonusMoney& bonus = MakeBonus("DailyBonusShopMoney");
  bonus.OnButtonClick();
  // The money is not there at the click; it arrives once the animation has run.
  EXPECT_EQ(hub->Money->Value, 0);
  RunSeconds(3);
  EXPECT_EQ(hub->Money->Value, 300);
  EXPECT_EQ(bonus.starText->Text(), "x200");
  EXPECT_EQ(ServiceLog::Names("resource"), std::vector<std::string>{"GetBonus-DailyBonusShopMoney-Money"});

  bonus.OnButtonClick();
  // Two payments are now on their way when the object is switched off, and both must still arrive.
  // The steps add up as 300 + 200 + 100 = 600.
  bonus.OnButtonClick();
  bonus.Object().SetActive(false);
  RunSeconds(3);
  EXPECT_EQ(Preferences::GetInt("MoneyScore"), 600);
  // The default of -1 tells a stored 0, the return to the first step, from a missing entry.
  EXPECT_EQ(Preferences::GetInt("DailyBonusShopMoneyStarIndex", -1), 0);
  EXPECT_EQ(MakeBonus("Unlisted").starText->Text(), "x0");
}

TEST_F(VideoTest, AVideoCounterCompletesItsPackAndStartsAgain) {
  auto& counter = Make<ChineseRW>([this](ChineseRW& made) {
    made._uiWindowManager = Dormant<UiWindowManager>();
    made._uiWindowManager->ChineseBuild = true;
    made._moneyController = hub;
    made._ostraAnalytics = hub->_OstraAnalytics;
    made._packName = "Gold";
    made.TargetRWNumber = 3;
    made.RestartForConsumable = true;
    made.CurrentRWText = made.TargetRWText = Element<UiText>();
  });
  Record(counter.SuccessPurchase, "bought");
  // Stored after the counter was made, yet the first click goes from 1 to 2, so the count cannot
  // have been read at creation.
  Preferences::SetInt("ChineseGold", 1);
  // The second click reaches the target of 3, raises the purchase and removes the key, which then
  // reads as 0.
  for (const int stored : {2, 0}) {
    RunFrames();
    counter.ButtonClicked();
    RunFrames();
    EXPECT_EQ(Preferences::GetInt("ChineseGold"), stored);
  }
  EXPECT_THAT(journal, ElementsAre("bought"));
  EXPECT_FALSE(Preferences::Has("ChineseGold"));
}

}  // namespace

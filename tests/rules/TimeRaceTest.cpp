/*
 * Drives the race through its whole life: waiting for a level, offering itself, running against
 * rivals whose progress follows from the clock, and paying a prize by rank. Levels are reported
 * through OnLevelStarted and OnLevelCompleted, and time is moved on with AddMinutes instead of
 * being waited for. The fixture collects the prizes paid and counts the callbacks with which the
 * race hands control back after a level.
 */
#include "meta/race/TimeRaceManager.h"

#include "meta/race/TimeRaceSampleController.h"
#include "meta/race/UI_TimeRacePanel.h"
#include "meta/race/UI_TimeRacePlayer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiText.h"
#include "tests/support/RuntimeTest.h"

using namespace OstraGames::Internal::MetaSystems;
using testing::ElementsAre;

namespace {

class TimeRaceTest : public RuntimeTest {
 protected:
  // The shipped race: from race level 7, 20 levels in 20 minutes against rivals of 4 to 7 minutes a level.
  TimeRaceManager& StartRace(bool enabled = true, UI_TimeRacePanel* panel = nullptr) {
    auto& race = Make<TimeRaceManager>([panel](TimeRaceManager& it) { it._timeRaceUI = panel; });
    race.SetRewardListener([this](int amount) { paid.push_back(amount); });
    // There are five names but four paces, and the paces decide the number of rivals: with the
    // player that makes five in the standings.
    race.Init(enabled, 7, 1, 20, 20, {500, 150, 50}, {"John", "Alex", "Mike", "David", "Jack"}, {4, 5, 6, 7});
    RunFrames();
    return race;
  }

  // Wins race levels from `first` on, and counts the callbacks.
  void Win(TimeRaceManager& race, int first, int count) {
    for (int level = first; level < first + count; ++level)
      race.OnLevelCompleted(level, [this] { ++dismissed; });
  }

  // The order of _players is the ranking, best first, so these numbers are compared by position.
  static std::vector<int> Standings(const TimeRaceManager& race) {
    std::vector<int> levels;
    for (const auto& player : race._players) levels.push_back(player->LevelsCompleted);
    return levels;
  }

  std::vector<int> paid;
  int dismissed = 0;
};

// Whether the time runs out in play or while the game is closed, and however long it stays closed.
class TimeRunsOut : public TimeRaceTest, public testing::WithParamInterface<int> {};

TEST_P(TimeRunsOut, SixLevelsLoseTheRaceButTakeTheFirstPrizeOnce) {
  auto& race = StartRace();
  race.OnLevelStarted(6);
  EXPECT_EQ(race.State(), TimeRaceState::Waiting);
  race.OnLevelStarted(7);
  EXPECT_EQ(race.State(), TimeRaceState::Ready);

  // Level 7 only brings up the offer. It does not count in the race, and its callback is held back
  // until the player continues.
  Win(race, 7, 1);  // the offer's panel, which waits for the player
  EXPECT_EQ(dismissed, 0);
  race.OnContinueClicked();
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(race.State(), TimeRaceState::Ongoing);

  // Levels 8 to 13 count as six. While the race runs each callback comes at once, which makes 1 +
  // 6 = 7.
  Win(race, 8, 6);
  EXPECT_EQ(dismissed, 7);
  // After 20 minutes the time is just up; after 30 it is long past. Everything below must be the
  // same for both.
  race.AddMinutes(GetParam());
  EXPECT_EQ(race.State(), TimeRaceState::Lost);
  // In 20 minutes the rivals manage 20 / 4 = 5, 20 / 5 = 4, 20 / 6 = 3 and 20 / 7 = 2 levels. They
  // stop with the race: at 30 minutes the fastest would otherwise have 7.
  EXPECT_THAT(Standings(race), ElementsAre(6, 5, 4, 3, 2));
  // Lost means that the 20 levels were not finished. The prize goes by rank, and with six levels
  // the player is first.
  EXPECT_EQ(race.PlayerReward(), 500);
  EXPECT_EQ(ServiceLog::Entries("design").back().name, "TimeRace:TimeSpent");
  EXPECT_EQ(ServiceLog::Entries("design").back()["value"], "1200");
  EXPECT_EQ(race.ElapsedSeconds(), 1200);

  Win(race, 14, 1);  // shows the result
  EXPECT_EQ(race.State(), TimeRaceState::Waiting);
  EXPECT_EQ(Preferences::GetInt(TimeRaceKeys::kNextRaceAtLevel), 15);
  // Doubling pays 2 * 500 and settles the prize, so the two calls after it must pay nothing and
  // must not call back again.
  race.OnRewardDoubled();
  race.OnRewardClaimed();
  race.OnRewardDoubled();
  EXPECT_THAT(paid, ElementsAre(1000));
  EXPECT_EQ(dismissed, 8);
  EXPECT_THAT(ServiceLog::Names("package"), ElementsAre("installed", "enabled", "triggered"));

  race.OnLevelStarted(14);
  EXPECT_EQ(race.State(), TimeRaceState::Waiting);
  race.OnLevelStarted(15);
  EXPECT_EQ(race.State(), TimeRaceState::Ready);
}

INSTANTIATE_TEST_SUITE_P(Minutes, TimeRunsOut, testing::Values(20, 30));

TEST_F(TimeRaceTest, OfEqualLevelsWhoGotThereFirstRanksHigher) {
  const struct {
    int minutesFirst;      // before the player's wins
    int minutesAfterward;  // after them
    int rank;
  } cases[] = {{0, 20, 0}, {20, 0, 1}};
  for (const auto& [first, afterward, rank] : cases) {
    // Each case needs a race with nothing stored from the one before.
    Relaunch();
    paid.clear();
    auto& race = StartRace();
    // With the usual 20 minutes the race would be over in the second case before the player wins a
    // level.
    race._totalMinutes = 40;
    race.OnLevelStarted(7);
    race.StartRace();
    race.AddMinutes(first);
    Win(race, 7, 5);
    race.AddMinutes(afterward);
    ASSERT_EQ(race._players[0]->LevelsCompleted, 5);
    // The rival of 4 minutes reaches level five at minute 20. A player who wins at minute 0 stays
    // ahead of him, and one who wins at minute 20 comes second.
    EXPECT_EQ(race._players[static_cast<size_t>(rank)]->Name, race._playerName) << first;
  }
}

TEST_F(TimeRaceTest, SwitchedOffOrWithAStateThatDoesNotReadItOffersNothing) {
  for (const bool garbled : {false, true}) {
    Relaunch();
    if (garbled) Preferences::SetString(TimeRaceKeys::kState, "Racing");
    // The flag does two jobs: the first round switches the race off, the second switches it on
    // with a stored state that cannot be read.
    auto& race = StartRace(garbled);
    race.OnLevelStarted(9);
    Win(race, 9, 1);
    EXPECT_EQ(race.State(), garbled ? TimeRaceState::None : TimeRaceState::Waiting);
    EXPECT_EQ(dismissed, garbled ? 1 : 0) << "only a race that is switched on calls back";
    dismissed = 0;
  }
}

TEST_F(TimeRaceTest, ThePanelsRowsFollowTheStandings) {
  auto& panel = Make<UI_TimeRacePanel>([](UI_TimeRacePanel& it) {
    it._playersContainer = CreateObject("Rows");
    it._playerPrefab = CreateTemplate("Row", [](SceneObject& object) {
      auto& row = object.Add<UI_TimeRacePlayer>();
      row._nameText = object.Add<UiText>();
      row._badgeText = object.AddChild("Badge").Add<UiText>();
    });
  });
  auto& race = StartRace(true, &panel);
  race.OnLevelStarted(7);
  race.StartRace();
  Win(race, 7, 2);
  race.AddMinutes(12);  // the rival of 4 minutes a level passes the player, whom those of 5 and 6 only reach

  std::vector<std::string> shown, ranks, standings;
  for (const SceneObject* row : panel._playersContainer->Children()) {
    shown.push_back(row->Get<UiText>().Text());
    ranks.push_back(row->Child(0).Get<UiText>().Text());
  }
  for (const auto& player : race._players) standings.push_back(player->Name);
  EXPECT_EQ(shown, standings);
  EXPECT_THAT(ranks, ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_EQ(standings[1], race._playerName);
  // After 12 minutes the rivals have 12 / 4 = 3, 12 / 5 = 2, 12 / 6 = 2 and 12 / 7 = 1. The player
  // had his two levels first and leads the three who are equal.
  EXPECT_THAT(Standings(race), ElementsAre(3, 2, 2, 2, 1));
}

TEST_F(TimeRaceTest, TheTimeLeftNeverShowsLessThanNothing) {
  auto& panel = Make<UI_TimeRacePanel>();
  panel._timerText = Make<UiText>();
  const struct {
    int elapsed;
    const char* shown;
  } cases[] = {{0, "20m 0s"}, {1141, "0m 59s"}, {1200, "0m 0s"}, {3000, "0m 0s"}};
  // 1200 - 1141 leaves 59 seconds; at 3000 the difference is negative and must show as zero.
  for (const auto& [elapsed, shown] : cases) {
    panel.UpdateTimer(1200, elapsed);
    EXPECT_EQ(panel._timerText->Text(), shown);
  }
}

TEST_F(TimeRaceTest, TheSampleDriverRunsOnTheScenesValuesAndPaysIntoTheWallet) {
  // Init is not called here, so the race has to run on these fields.
  auto& race = Make<TimeRaceManager>([](TimeRaceManager& it) {
    it._raceEnabled = true;
    it._startAtLevel = 1;
    it._totalLevels = 1;
    it._rewards = {300};
    it._opponentsNames = {"Ann"};
    it._opponentsMinutesPerLevel = {9};
  });
  auto& driver = Make<TimeRaceSampleController>([&race](TimeRaceSampleController& it) {
    it._manager = race;
    it._levelText = it.Object().Add<UiText>();
  });
  RunFrames();
  driver.OnLevelStart();
  driver.CompleteLevel();
  race.OnContinueClicked();
  // The first completed level brought the offer; this one is the single level the race asks for,
  // so it wins.
  driver.CompleteLevel();
  race.OnRewardClaimed();
  EXPECT_EQ(driver._levelText->Text(), "Level 3");
  ASSERT_EQ(ServiceLog::Entries("wallet").size(), 1);
  EXPECT_EQ(ServiceLog::Entries("wallet")[0]["amount"], "300");

  driver.ResetData();
  // Once reset, a level start offers a race again.
  driver.OnLevelStart();
  EXPECT_EQ(race.State(), TimeRaceState::Ready);
}

}  // namespace

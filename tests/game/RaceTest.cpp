/*
 * Plays the timed race against rivals from the offer to the prize, mostly through the bot's wins
 * and the panel's buttons. The race lives in the preferences, so the tests close and relaunch the
 * game, move the clock or write a finished race straight into the save. They follow the saved
 * state and the money, and check that a prize is paid once however the race was interrupted.
 */
#include "meta/race/TimeRaceManager.h"

#include "platform/services/AdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

using namespace OstraGames::Internal::MetaSystems;
using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class RaceTest : public GameTest {
 protected:
  // A race of two levels, offered from the first race level.
  void LaunchRacing() {
    // Two levels make a race that the bot can win within one test.
    remoteSettings =
        R"({"B_TIMERACE_ENABLED": true, "I_TIMERACE_START_LEVEL": 1, "I_TIMERACE_TOTAL_LEVEL": 2})";
    SaveAtLevel(3);
    Launch();
    bot.style = PlayStyle::Careless;
  }

  // The saved state goes from Ready, when a race is offered, to Ongoing once it is joined. A race
  // that is over is held as Won or Lost until its result is shown or claimed, and Waiting lasts
  // until the next offer.
  static std::string State() { return Preferences::GetString(TimeRaceKeys::kState); }

  // Plays until a win brings up the offer, then accepts it. The full twenty minutes still stand at
  // that point, because the clock starts with the joining and not with the offer.
  void JoinRace() {
    ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Ready/Continue") != nullptr; }));
    EXPECT_EQ(State(), "Ready");
    EXPECT_THAT(Sight::Texts(), Contains("Win 2 levels before the clock runs out!"));
    EXPECT_THAT(Sight::Texts(), Contains("20m 0s"));
    Snapshot("race-ready");
    EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
    Tap("RacePanel/Ready/Continue");
    EXPECT_EQ(State(), "Ongoing");
  }

  // Reads the saved amount and not the counter on the screen, so it also holds across a relaunch.
  int Money() const { return Preferences::GetInt(SaveKeys::kMoney); }

  // The names on the panel's rows, from the top.
  static std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    // Rows that are switched off hold no rider and are passed over, so the size of the list is the
    // number of riders shown.
    for (SceneObject* row : Sight::Shown("RacePanel/Rows")->Children()) {
      if (row->ActiveSelf()) names.push_back(row->FindNamed("Name")->Get<UiText>().Text());
    }
    return names;
  }
};

// A race that ended in an earlier scene or while the game was closed, as the save holds it at start-up: its
// result and the riders in their final order.
struct EndedRace {
  // Written to the save as it is, so it must be one of the state's own words, "Won" or "Lost".
  const char* result;
  std::vector<std::pair<std::string, int>> riders;  // name and levels, from the first place
  const char* words;
  // The prize for one claim, before any doubling.
  int owed;
  bool doubled;
};

// GoogleTest finds this by its name and prints the case with it when a test fails, in place of the
// raw bytes.
void PrintTo(const EndedRace& race, std::ostream* out) {
  *out << race.result << " owing " << race.owed << (race.doubled ? ", doubled" : "");
}

class ARaceEndedBeforeTheLaunch : public RaceTest, public testing::WithParamInterface<EndedRace> {};

// Builds the save by hand, launches, and wins a level to bring up the result. The claim is then
// made with or without the video, and a second launch checks that nothing is left to pay.
TEST_P(ARaceEndedBeforeTheLaunch, ShowsItsFinalOrderAtTheNextWinAndPaysWhatThePlaceIsOwedOnce) {
  const EndedRace& race = GetParam();
  remoteSettings = R"({"B_TIMERACE_ENABLED": true, "I_TIMERACE_START_LEVEL": 1})";
  SaveAtLevel(3);
  Preferences::SetString(TimeRaceKeys::kState, race.result);
  // Twenty minutes in seconds, 1200, so the race has no time left.
  Preferences::SetInt(TimeRaceKeys::kTimeElapsed, 20 * 60);
  // The number at the end of each key is the place, with 0 for the leader. A rival gets 4 minutes
  // a level plus his place, so Jack in the fifth place gets 8, while the player gets 0.
  for (size_t rank = 0; rank < race.riders.size(); ++rank) {
    const auto& [name, levels] = race.riders[rank];
    Preferences::SetString(TimeRaceKeys::kPlayerName + std::to_string(rank), name);
    Preferences::SetInt(TimeRaceKeys::kPlayerMinutesPerLevel + std::to_string(rank),
                        name == "You" ? 0 : 4 + static_cast<int>(rank));
    Preferences::SetInt(TimeRaceKeys::kPlayerLevelsCompleted + std::to_string(rank), levels);
  }
  Launch();
  bot.style = PlayStyle::Careless;
  EXPECT_FALSE(Sight::Shown("RacePanel/Sheet")) << "the result waits for a won level";

  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Claims/Claim") != nullptr; }));
  hands.Wait(1.5f);
  Snapshot(std::string("race-ended-before-the-launch-") + race.result);
  std::vector<std::string> order;
  for (const auto& rider : race.riders) order.push_back(rider.first);
  // The win that opened the panel came after the race had ended, so it must not move the player
  // up: the order is still the saved one.
  EXPECT_EQ(RowNames(), order);
  EXPECT_THAT(Sight::Texts(), Contains(race.words));
  EXPECT_THAT(Sight::Texts(), Contains("x" + std::to_string(race.owed)));
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());

  const int money = Money();
  if (race.doubled) {
    AdService::Get().ScriptEnding(VideoEnding::Paid);
    Tap("RacePanel/Claims/ClaimDouble");
  } else {
    Tap("RacePanel/Claims/Claim");
  }
  hands.Wait(1);
  // A place owed 50 pays 50 or 100, and one owed 500 pays 500 or 1000.
  const int paid = race.owed * (race.doubled ? 2 : 1);
  EXPECT_EQ(Money(), money + paid);
  EXPECT_EQ(State(), "Waiting");
  // The claim brings the race level up to the one at which the next race is due.
  EXPECT_EQ(Preferences::GetInt("TimeRace_Sample_Level"),
            Preferences::GetInt(TimeRaceKeys::kNextRaceAtLevel));

  Launch();
  EXPECT_FALSE(Sight::Shown("RacePanel/Sheet"));
  EXPECT_EQ(Money(), money + paid) << "paid once";
}

// The player has as many levels as Mike and stands before him; the test expects this tie to be
// shown as it was saved. Third place is owed 50.
const std::vector<std::pair<std::string, int>> kThird{
    {"John", 5}, {"Alex", 4}, {"You", 3}, {"Mike", 3}, {"Jack", 2}};
// The player leads by 20 levels to 5, and first place is owed 500.
const std::vector<std::pair<std::string, int>> kFirst{
    {"You", 20}, {"John", 5}, {"Alex", 4}, {"Mike", 3}, {"Jack", 2}};

INSTANTIATE_TEST_SUITE_P(Race, ARaceEndedBeforeTheLaunch,
                         testing::Values(EndedRace{"Lost", kThird, "Time is up!", 50, false},
                                         EndedRace{"Lost", kThird, "Time is up!", 50, true},
                                         EndedRace{"Won", kFirst, "You won the race!", 500, false},
                                         EndedRace{"Won", kFirst, "You won the race!", 500, true}),
                         [](const auto& info) {
                           // Each result occurs twice in the list, so the ending is needed to keep
                           // the test names unique, as in LostClaimed and LostDoubled.
                           return std::string(info.param.result) +
                                  (info.param.doubled ? "Doubled" : "Claimed");
                         });

// Follows one race through each place that shows it: the offer, the button on the left, the win
// screen and the result.
TEST_F(RaceTest, ARaceIsJoinedFollowedAndWonAndItsPrizeDoubledByAVideo) {
  LaunchRacing();
  EXPECT_FALSE(Sight::Shown("LeftColumn/Race"));
  JoinRace();

  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("LeftColumn/Race") != nullptr; }));
  Snapshot("race-button");
  Tap("LeftColumn/Race");
  Snapshot("race-ongoing");
  // The win that brought up the offer does not count towards the race.
  EXPECT_THAT(Sight::Texts(), Contains("0/2"));
  // The sheet that offered the race also shows its progress, and here the same button merely
  // closes it.
  Tap("RacePanel/Ready/Continue");
  EXPECT_FALSE(Sight::Shown("RacePanel/Sheet"));

  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("WinScreen/RaceProgress/RaceRow") != nullptr; }));
  hands.Wait(1.5f);
  Snapshot("race-progress");
  EXPECT_THAT(Sight::Texts(), Contains("1/2"));

  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Claims/Claim") != nullptr; }));
  hands.Wait(1.5f);
  Snapshot("race-won");
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  EXPECT_THAT(Sight::Texts(), Contains("You won the race!"));
  EXPECT_THAT(Sight::Texts(), Contains("x500"));
  // The state has moved on although the prize is still unclaimed, so the state alone does not tell
  // whether something is owed.
  EXPECT_EQ(State(), "Waiting");
  // The doubling is logged as suggested when the result is shown, and as triggered once the video
  // has been taken.
  EXPECT_THAT(ServiceLog::Names("package"), Contains("suggested"));
  const int money = Money();
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("RacePanel/Claims/ClaimDouble");
  Snapshot("race-prize");
  hands.Wait(1);
  // First place's 500, doubled.
  EXPECT_EQ(Money(), money + 1000);
  EXPECT_FALSE(Sight::Pressable("RacePanel/Claims/Claim"));
  EXPECT_THAT(ServiceLog::Names("package"), Contains("triggered"));

  // The next race comes a race level after the one that showed the result, and pays nothing before it ends.
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Ready/Continue") != nullptr; }));
  // The offer came at race level 1 and the two wins were 2 and 3, so the next race is due at 4.
  EXPECT_EQ(Preferences::GetInt(TimeRaceKeys::kNextRaceAtLevel), 4);
  EXPECT_EQ(Preferences::GetInt("TimeRace_Sample_Level"), 4);
}

// Closes the game between the result and the claim, when the state already says Waiting. The prize
// must come back from the save, be paid, and not come back a second time.
TEST_F(RaceTest, AResultLeftUnclaimedWhenTheGameClosesIsShownAgainAndPaysOnce) {
  LaunchRacing();
  JoinRace();
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Claims/Claim") != nullptr; }));
  EXPECT_EQ(State(), "Waiting");

  Launch();
  // Shown at the start itself, without another win: this result had already been on the screen. A
  // race that ends unseen waits for the next won level instead.
  ASSERT_TRUE(Sight::Pressable("RacePanel/Claims/Claim"));
  Snapshot("race-won-after-a-relaunch");
  EXPECT_THAT(Sight::Texts(), Contains("You won the race!"));
  EXPECT_THAT(Sight::Texts(), Contains("x500"));
  const int money = Money();
  Tap("RacePanel/Claims/Claim");
  hands.Wait(1);
  EXPECT_EQ(Money(), money + 500);
  EXPECT_EQ(Preferences::GetInt("TimeRace_Sample_Level"), Preferences::GetInt(TimeRaceKeys::kNextRaceAtLevel))
      << "the race level moves on as the claim would have moved it then";

  Launch();
  EXPECT_FALSE(Sight::Shown("RacePanel/Sheet"));
  EXPECT_EQ(Money(), money + 500);

  // A lost race whose place pays nothing is not shown again.
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Ready/Continue") != nullptr; }));
  Tap("RacePanel/Ready/Continue");
  // Longer than the twenty minutes of the race, so it is over before the game starts again.
  WallClock::Advance(30min);
  Launch();
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Claims/Claim") != nullptr; }));
  EXPECT_THAT(Sight::Texts(), Contains("x0"));
  // The result was left unclaimed here as well, but with x0 there is nothing to bring it back for.
  Launch();
  EXPECT_FALSE(Sight::Shown("RacePanel/Sheet"));
}

TEST_F(RaceTest, ARaceRunsOnWhileTheGameIsClosedAndIsLostWhenItsTimeRunsOut) {
  LaunchRacing();
  JoinRace();
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("LeftColumn/Race") != nullptr; }));

  WallClock::Advance(12min);
  Launch();
  Tap("LeftColumn/Race");
  Snapshot("race-after-a-break");
  // Twelve of the twenty minutes passed while the game was closed, and the play since joining
  // takes a little of the remaining eight.
  EXPECT_THAT(Sight::Texts(), Contains(StartsWith("7m ")));
  Tap("RacePanel/Ready/Continue");

  WallClock::Advance(-1h);  // a clock set back
  Launch();
  // A clock set back neither returns time to the player nor takes any: the twelve minutes counted
  // so far stay, with less than one more for the play.
  EXPECT_GE(Preferences::GetInt(TimeRaceKeys::kTimeElapsed), 12 * 60);
  EXPECT_LT(Preferences::GetInt(TimeRaceKeys::kTimeElapsed), 13 * 60);

  // Twelve minutes and thirty more exceed twenty. The clock is still half an hour behind its
  // earlier reading, so the time must be counted from the last start and not from the latest hour
  // ever seen.
  WallClock::Advance(30min);
  Launch();
  EXPECT_EQ(State(), "Lost");
  EXPECT_FALSE(Sight::Shown("LeftColumn/Race"));
  Launch();  // the race is over at this start: the result still waits for the next won level
  // Read before the level that brings up the result, so the difference checked at the end includes
  // what that level earns.
  const int money = Money();
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("RacePanel/Claims/Claim") != nullptr; }));
  hands.Wait(1.5f);
  Snapshot("race-lost");
  EXPECT_THAT(Sight::Texts(), Contains("Time is up!"));
  EXPECT_FALSE(Sight::Shown("RacePanel/TimeLeft")) << "a race that is over counts nothing down";
  EXPECT_THAT(Sight::Texts(), Contains("x0"));
  // The player and his four rivals.
  EXPECT_EQ(RowNames().size(), 5u);
  EXPECT_EQ(RowNames().back(), "You") << "behind rivals who stopped at 5, 4, 3 and 2 levels";
  EXPECT_FALSE(Sight::Shown("RacePanel/Claims/ClaimDouble")) << "nothing to double";
  Tap("RacePanel/Claims/Claim");
  EXPECT_EQ(State(), "Waiting");
  EXPECT_LE(Money() - money, 400) << "the level's own earnings only";
}

}  // namespace

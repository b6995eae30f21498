/*
 * Checks that the stars a player is shown for a won level are the stars that end up in the save.
 * The tests win level 2 with the bot, then compare the saved count with what the win screens
 * display, or change the player's statistics by hand and have the challenges judged again. The
 * saved count is read before and after each step, so the order of reading, tapping and waiting
 * decides which stars a difference contains.
 */
#include <fmt/format.h>

#include "battle/player/PlayerController.h"
#include "levelflow/challenges/ChallengeCreator.h"
#include "levelflow/progress/LevelTimer.h"
#include "platform/math/Numbers.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

class Challenges : public GameTest {
 protected:
  // Wins level 2 and stops as its second win screen opens.
  ChallengeCreator& Win() {
    SaveAtLevel(2);
    Launch();
    Snapshot("challenges-home");
    bot.style = PlayStyle::Careless;
    EXPECT_TRUE(bot.PlayUntil([] { return Sight::Shown("HatScreen") != nullptr; }));
    return GetInScene<ChallengeCreator>();
  }
};

TEST_F(Challenges, TheStarsAreSavedBeforeTheScreenCanBeLeft) {
  ChallengeCreator& creator = Win();
  // Read once the second win screen is open, so the difference at the end holds the challenges'
  // stars and not those of the victory card.
  const int before = Preferences::GetInt(SaveKeys::kStars);
  hands.Wait(1.4f);
  Snapshot("challenges-judged");
  // A row with a white background is taken as a met challenge, worth one star.
  const auto met = std::ranges::count_if(creator.CreatedText, [](const auto& row) {
    return row->template Get<ChallengeController>().BackgroundImage->color == kWhite;
  });
  EXPECT_GE(met, 1);
  Tap("WinScreen/Next");
  // The new launch makes the last check read what outlived the session.
  Launch();
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), before + met);
}

// A counter's number, or the amount that a "+N" stands for.
int Read(SceneObject& shown) {
  const std::string& text = shown.Get<UiText>().Text();
  return ParseInt(text.starts_with('+') ? text.substr(1) : text).value();
}
int Read(std::string_view path) { return Read(*Sight::Shown(path)); }

TEST_F(Challenges, TheCounterGainsExactlyTheStarsThatTheScreensAnnounce) {
  SaveAtLevel(2);
  Launch();
  bot.style = PlayStyle::Careless;
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Pressable("WinScreen/NoThanks") != nullptr; }));
  // Taken from the counter on the screen, yet compared with the saved number in the wait below, so
  // the two must agree at this moment.
  const int before = Read("CountersRoot/star/Amount");
  Tap("WinScreen/NoThanks");
  // The victory card's stars are paid first, all at once.
  ASSERT_TRUE(hands.WaitUntil([&] { return Preferences::GetInt(SaveKeys::kStars) != before; }, 10));
  const int card = Read("Earnings/Earned-star");
  EXPECT_GT(card, 0);
  EXPECT_EQ(Read("CountersRoot/star/Amount"), before + card);

  // Then each met challenge announces its own star as it flies.
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("WinScreen/Next") != nullptr; }, 15));
  Snapshot("challenges-announced");
  int announced = 0;
  for (const Ref<SceneObject>& row : GetInScene<ChallengeCreator>().CreatedText) {
    SceneObject* reward = row->FindNamed("Reward");
    // A row whose reward is missing or inactive announces nothing and adds nothing.
    if (reward && reward->ActiveSelf()) announced += Read(*reward->FindNamed("Amount"));
  }
  EXPECT_GE(announced, 1);
  EXPECT_EQ(Read("CountersRoot/star/Amount"), before + card + announced);
  // And under the rows, the two add up to what the counter gained.
  const std::string sum = fmt::format("Victory {} + challenges {} = {}", card, announced, card + announced);
  ASSERT_TRUE(Sight::Shown("StarTally/Sum"));
  EXPECT_EQ(Sight::Shown("StarTally/Sum")->Get<UiText>().Text(), sum);
  Tap("WinScreen/Next");
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), before + card + announced);
}

TEST_F(Challenges, EachKindIsJudgedAtItsBoundary) {
  ChallengeCreator& creator = Win();
  // Gives the stars of the real win time to land, since a late one would be counted in the first
  // case below.
  hands.Wait(5);
  PlayerController& player = *creator.PlayerController;
  player._headShootStat = player._totalShot = player.EnvironmentKillStat = 3;
  player.PlayerDieNumber = player.PlayerMaxCombo = 3;
  creator.LevelTimer->timer = 3.4f;
  // One row is kept, so a call of CheckStarAndOpenSuccess can pay for one challenge at most.
  creator.CreatedText.resize(1);
  ChallengeData& challenge = *creator.challengeDataArray.front();

  // The counters all stand at 3, so most kinds are tried at 3 and one step beyond. The timer
  // stands at 3.4: a limit of 4 pays and a limit of 3 does not, which shows that the fraction
  // counts. Kind 7 matches no challenge and must pay nothing even for a value of 0.
  const struct {
    int kind, value, stars;
  } cases[] = {{0, 3, 1}, {0, 4, 0}, {1, 3, 1}, {1, 2, 0}, {2, 3, 1}, {2, 4, 0}, {3, 0, 1},
               {4, 4, 1}, {4, 3, 0}, {5, 3, 1}, {5, 4, 0}, {6, 3, 1}, {6, 4, 0}, {7, 0, 0}};
  for (const auto& [kind, value, stars] : cases) {
    challenge.challengeIndex = kind;
    challenge.challengeValue = value;
    const int before = Preferences::GetInt(SaveKeys::kStars);
    creator.CheckStarAndOpenSuccess();
    hands.Wait(2);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars) - before, stars)
        << "kind " << kind << ", value " << value;
  }

  // Switched off, it grants nothing, and the way on does not wait for stars that never fly.
  challenge.challengeIndex = 0;
  // Three head shots against a value of 0 would earn the star, so getting none can be put down to
  // the inactive object.
  challenge.challengeValue = 0;
  bool settled = false;
  creator.Settled.Add(creator, [&settled] { settled = true; });
  creator.Object().SetActive(false);
  const int before = Preferences::GetInt(SaveKeys::kStars);
  creator.CheckStarAndOpenSuccess();
  hands.Wait(2);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), before);
  EXPECT_TRUE(settled);
}

}  // namespace

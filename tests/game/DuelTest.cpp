/*
 * Plays the duel from its countdown to the screen that follows, with the marker put at an exact
 * place so that the outcome is not left to timing. StartCountdown has to come first, because it
 * opens the level, finds the controller and records its events; AwaitGo then waits for the button,
 * and DrawAt stops the marker and taps.
 */
#include "battle/duel/DualController.h"
#include "content/Catalog.h"
#include "content/league/LeagueTables.h"
#include "levelflow/start/UiWindowManager.h"
#include "meta/league/RankData.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"

namespace {

using Grade = DualController::Grade;
using testing::Contains;
using testing::ElementsAre;

class DuelTest : public FightTest {
 protected:
  static constexpr int kDuelLevel = 9;

  void StartCountdown() {
    Preferences::Delete("FailCheck");  // a second fail in a row would suggest an upgrade first
    OpenLevel(kDuelLevel);
    duel = GetInScene<DualController>();
    // Each case opens the level anew, so the results of the one before must go, or the check for
    // exactly one event would fail.
    journal.clear();
    Record(duel->SuccessEvent->CustomEvents, "success");
    Record(duel->FailEvent->CustomEvents, "fail");
    ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("Duel/Countdown") != nullptr; }));
  }

  void AwaitGo() {
    ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("Duel/Shoot") != nullptr; }, 4));
  }

  void DrawAt(float value) {
    // A running tween would move the slider on before the tap is handled.
    duel->_tween.Pause();
    duel->_slider->SetValue(value);
    ASSERT_TRUE(hands.Tap("Duel/Shoot"));
  }

  Ref<DualController> duel;
};

TEST_F(DuelTest, WhereTheMarkerStopsDecidesWhoFallsAndWhichScreenFollows) {
  // The values sit on both sides of each border: 0.25 is still BothHit and 0.2499 a Miss, while
  // 0.40 is not yet a Win and 0.41 is.
  const std::pair<float, Grade> cases[] = {
      {0.41f, Grade::Win},     {0.59f, Grade::Win},     {0.40f, Grade::BothHit}, {0.60f, Grade::BothHit},
      {0.25f, Grade::BothHit}, {0.75f, Grade::BothHit}, {0.2499f, Grade::Miss},  {0.7501f, Grade::Miss}};
  for (const auto& [value, grade] : cases) {
    SCOPED_TRACE(value);
    Preferences::Delete("FailCheck");  // a second fail would first offer an upgrade
    const bool wins = grade == Grade::Win;
    StartCountdown();
    AwaitGo();
    DrawAt(value);
    hands.Wait(0.6f);
    // A second tap, and the shot that it would lead to.
    duel->StopAndShot();
    duel->FirePlayer();
    hands.Wait(8);
    EXPECT_EQ(duel->_EnemyAnimator->StateName(), wins ? "Dead" : grade == Grade::BothHit ? "Hit" : "Draw");
    // One entry exactly: the second tap and shot must not report the outcome again.
    EXPECT_THAT(journal, ElementsAre(wins ? "success" : "fail"));
    EXPECT_EQ(player->_killedStat, wins ? 1 : 0);
    EXPECT_TRUE(Sight::Shown(wins ? "WinScreen" : "FailScreen"));
    EXPECT_FALSE(Sight::Pressable("FailScreen/Revive"));
  }
}

TEST_F(DuelTest, TheCountdownLeadsToATimeOutThatALateDrawCannotUndo) {
  StartCountdown();
  // Each number must follow the one before within a second, with 0.05 s to spare, and the button
  // stays dead until the count is over.
  for (const char* count : {"2", "1"}) {
    ASSERT_TRUE(
        hands.WaitUntil([&] { return player->_uiWindowManager->DuelCounterText->Text() == count; }, 1.05f));
    EXPECT_FALSE(Sight::Pressable("Duel/Shoot"));
  }
  AwaitGo();
  EXPECT_THAT(Sight::Texts(), Contains("GO!"));
  hands.Wait(4.8f);
  EXPECT_FALSE(Sight::Shown("Duel/Countdown"));
  // The middle of the slider would win in time. Here the fail still comes, between 2.7 and 3.1
  // seconds after the late tap.
  DrawAt(0.5f);
  hands.Wait(2.7f);
  EXPECT_TRUE(journal.empty());
  hands.Wait(0.4f);
  EXPECT_THAT(journal, ElementsAre("fail"));
}

TEST_F(DuelTest, TheOpponentIsARivalFromTheLeagueUnderHisOwnFlag) {
  StartCountdown();
  ASSERT_TRUE(Sight::Shown("Duel/Opponent/Flag"));
  Snapshot("duel-opponent");
  const std::string name = Sight::Shown("Duel/Opponent/Name")->Get<UiText>().Text();
  // Name and flag must belong to the same rival; a known name under another's flag does not count.
  const Ref<Sprite> flag = Sight::Shown("Duel/Opponent/Flag")->Get<UiImage>().sprite;
  bool found = false;
  for (const auto& league : Service<Catalog>().Get<LeagueTables>().rivals) {
    for (const Ref<RankData>& rival : league)
      found = found || (rival->PlayerName == name && rival->Flag == flag);
  }
  EXPECT_TRUE(found) << name << " is nobody in the league";
  EXPECT_NE(flag, nullptr);
}

}  // namespace

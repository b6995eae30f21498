/*
 * Runs tweens for measured stretches of time and checks the values and callbacks they leave
 * behind. Creating a tween is enough to start it; RunSeconds moves it on, and its callbacks write
 * to the shared journal, whose content the tests compare. A TweenPlayer differs in that it waits
 * for Restart.
 */
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "tests/support/RuntimeTest.h"

namespace {

class TweenTest : public RuntimeTest {
 protected:
  Tween ValueToTen(float seconds) { return tween::Field(*this, value, 10, seconds).Eased(Ease::Linear); }

  float value = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  ValueToTen(1).Delayed(0.5f).OnStart([this] { journal.push_back("start"); }).OnComplete([this] {
    journal.push_back("complete");
  });
  // The delay lasts 0.5 s, so the 4 written at 0.25 s is still in time to become the start. At 1 s
  // the tween is half way from 4 to 10, which is 7.
  RunSeconds(0.25f);
  value = 4;
  RunSeconds(0.75f);
  EXPECT_NEAR(value, 7, 0.15f);
  RunSeconds(2);
  EXPECT_EQ(value, 10);
  EXPECT_THAT(journal, testing::ElementsAre("start", "complete"));
}

TEST_F(TweenTest, EachLoopKindEndsWhereItShould) {
  // Four loops of 0.25 s are over after 1 s. Restart finishes at 10, Yoyo goes 10, 0, 10, 0, and
  // Incremental adds 10 in each loop to reach 40.
  for (const auto& [kind, end] : {std::pair{LoopKind::Restart, 10.f}, std::pair{LoopKind::Yoyo, 0.f},
                                  std::pair{LoopKind::Incremental, 40.f}}) {
    value = 0;
    const Tween looping = ValueToTen(0.25f).Looped(4, kind);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(value, end);
    EXPECT_FALSE(looping);
  }
}

TEST_F(TweenTest, ANameReachesOnlyTheTweensThatBearIt) {
  float other = 0;
  ValueToTen(1).Named("bar");
  tween::Field(*this, other, 1, 1);
  RunSeconds(0.5f);
  tween::PauseAll("bar");
  RunSeconds(1);
  EXPECT_NEAR(value, 5, 0.2f);
  EXPECT_EQ(other, 1);
  // Restarting also lifts the pause, and writes the start value at once, before another frame
  // runs.
  tween::RestartAll("bar");
  EXPECT_EQ(value, 0);
  RunSeconds(1.1f);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrItsOwner) {
  SceneObject& target = CreateObject("Target");
  tween::Move(target, {1, 0, 0}, 1).OnComplete([this] { journal.push_back("moved"); });
  // This tween changes the fixture's own value, so only OwnedBy ties it to the end of the target.
  ValueToTen(1).OwnedBy(target).OnComplete([this] { journal.push_back("counted"); });
  RunSeconds(0.5f);
  Destroy(target);
  RunSeconds(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, TurnsByTheShorterWay) {
  SceneObject& object = CreateObject("Turner");
  object.SetEuler({0, 350, 0});
  // From 350 to 30 is 40 degrees by way of 360, so half way is 370, that is 10. The longer way
  // would pass 190.
  tween::Rotate(object, {0, 30, 0}, 1).Eased(Ease::Linear);
  RunSeconds(0.5f);
  EXPECT_NEAR(object.Euler().y, 10, 1);
}

TEST_F(TweenTest, ShakesThatCutIntoEachOtherStillEndAtRest) {
  SceneObject& object = CreateObject("Button");
  for (int tap = 0; tap < 3; ++tap) {
    // Each new shake begins while the last one still displaces the object. If it took that offset
    // for the place of rest, the object would end away from zero.
    tween::ShakePosition(object, {5, 5, 0}, 0.5f);
    RunFrames(3);
    EXPECT_GT(glm::length(object.LocalPosition()), 0.5f);
  }
  RunSeconds(1);
  EXPECT_LT(glm::length(object.LocalPosition()), 1e-4f);
}

TEST_F(TweenTest, APlayerRestartsFromItsFirstStartAfterCompleting) {
  SceneObject& object = CreateObject("Gun");
  auto& player = object.Add<TweenPlayer>([](SceneObject& it) { return tween::MoveLocalY(it, 2, 0.2f); });
  Record(player.Completed, "completed");
  RunSeconds(0.5f);
  EXPECT_EQ(object.LocalPosition().y, 0);
  for (int run = 0; run < 2; ++run) {
    player.Restart();
    // The second run must begin at 0 again, not at the 2 where the first one ended.
    EXPECT_EQ(object.LocalPosition().y, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(object.LocalPosition().y, 2);
  }
  EXPECT_EQ(journal.size(), 2u);
}

}  // namespace

/*
 * Checks how a horse's path steers its lean. Each test sends the horse towards a point at a chosen
 * angle, lets frames run and reads "Rot" from the horse's animator, which goes towards 1 for a
 * turn to the right, towards -1 for one to the left and towards 0 for straight ahead.
 */
#include "battle/riders/TestRot.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "tests/support/RuntimeTest.h"

namespace {

class RiderSteeringTest : public RuntimeTest {
 protected:
  // A horse at the origin facing +z, which keeps facing that way whatever its path does.
  RiderSteeringTest()
      : steering(Make<TestRot>([](TestRot& it) {
          it.pathAgent = it.Object().Add<PathAgent>();
          // Left on, the agent could turn the horse into its path, and the angle under test would
          // shrink.
          it.pathAgent->turnsObject = false;
          it._HorseAnimator = it.Object().AddChild("Horse").Add<Animator>();
          it._RiderAnimator = it.Object().AddChild("Rider").Add<Animator>();
        })) {}

  float Rot() const { return steering._HorseAnimator->GetFloat("Rot"); }

  // Sends the horse off towards a point `degrees` to the right of its heading.
  void HeadOff(float degrees) {
    const float turn = Radians(degrees);
    steering.pathAgent->SetDestination(steering.Object().Position() +
                                       Vec3{std::sin(turn), 0, std::cos(turn)} * 80.f);
    RunFrames(2);
  }

  TestRot& steering;
};

TEST_F(RiderSteeringTest, AHorseLeansIntoATurnPastItsThresholdAndEasesBackBelowIt) {
  HeadOff(30);
  const float before = Rot();
  RunFrames();
  EXPECT_GT(before, 0);
  EXPECT_NEAR(Rot(), before + (1 - before) * kFrame * 5, 1e-4f) << "a twelfth of the gap in each frame";
  // Ninety frames leave (11/12)^90 of the gap, about 0.0004, so the lean is well past 0.99.
  RunSeconds(1.5f);
  EXPECT_GT(Rot(), 0.99f);
  EXPECT_GT(steering._RiderAnimator->GetFloat("Move"), 0) << "the rider's pace follows the horse's";

  HeadOff(-3);
  RunSeconds(1.5f);
  EXPECT_NEAR(Rot(), 0, 0.01f) << "three degrees off counts as straight ahead";

  HeadOff(-30);
  RunSeconds(1.5f);
  EXPECT_LT(Rot(), -0.99f);
}

TEST_F(RiderSteeringTest, AtTheEndOfItsPathTheHorseStraightensAtOnce) {
  HeadOff(30);
  RunSeconds(0.5f);
  ASSERT_GT(Rot(), 0.5f);
  // A destination where the horse already stands ends the path. Easing alone would still leave
  // most of the lean after two frames.
  steering.pathAgent->SetDestination(steering.Object().Position());
  RunFrames(2);
  EXPECT_EQ(Rot(), 0);
}

}  // namespace

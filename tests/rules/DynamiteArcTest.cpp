#include "battle/player/ThrowDynamite.h"
#include "tests/support/PhysicsTest.h"

namespace {

class DynamiteArcTest : public PhysicsTest {
 protected:
  // A stick held in a hand 1.5 m up, and thrown at `target`. Gives how near its flight came to the target.
  float Miss(Vec3 target) {
    SceneObject& hand = CreateObject("Hand");
    hand.SetPosition({0, 1.5f, 0});
    SceneObject& stick = hand.AddChild("Stick");
    stick.Add<BoxCollider>(Vec3{0.05f, 0.05f, 0.2f}).SetEnabled(false);
    stick.Add<RigidBody>(BodyKind::Kinematic);
    auto& launcher = stick.Add<ThrowDynamite>();
    RunFrames();
    launcher.ThrowDynamiteToTarget(target);
    EXPECT_EQ(stick.Parent(), nullptr) << "the hand lets go of it";
    float nearest = glm::distance(stick.Position(), target);
    RunUntil([&] {
      nearest = std::min(nearest, glm::distance(stick.Position(), target));
      return stick.Position().y < -5;
    });
    return nearest;
  }
};

TEST_F(DynamiteArcTest, TheStickComesDownOnItsTargetOrFallsWhereTheArcCannotReach) {
  struct Case {
    Vec3 target;
    float nearest;  // at most
  };
  const Case cases[] = {
      {{0, 1.5f, 10}, 0.3f},  // ahead, at the hand's height
      {{-6, 0, 8}, 0.3f},     // down on the ground, to the left
      {{3, 4, 3}, 0.3f},      // up on a roof
  };
  for (const auto& [target, nearest] : cases) EXPECT_LT(Miss(target), nearest) << target.x;

  // Steeper than the launch angle: it drops from the hand.
  const float steep = Miss({0, 12, 2});
  EXPECT_NEAR(steep, glm::distance(Vec3{0, 1.5f, 0}, Vec3{0, 12, 2}), 0.01f);
}

}  // namespace

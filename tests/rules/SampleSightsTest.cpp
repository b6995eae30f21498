#include "battle/sample/PlayerManager.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"

namespace {

using SampleSightsTest = RuntimeTest;

TEST_F(SampleSightsTest, AimingSwingsTheArmsRoundToTheSightsAndLettingGoPutsThemBackAtOnce) {
  auto& manager = Make<PlayerManager>([](PlayerManager& it) {
    it.playerBase = it.Object().AddChild("Arms", {0, 0, 1});
    it.allGuns = {it.Object().AddChild("Gun").Add<GunId>()};
  });
  RunFrames();
  manager.OnAdjustSightView(1);
  manager.UpdateAimedPosition(true);
  // A sixth of the way along the arc from straight ahead to 45 degrees down, and a sixth of the way from a
  // length of 1 to one of 1.41.
  const float turn = Radians(45.f / 6), length = 1 + (std::sqrt(2.f) - 1) / 6;
  EXPECT_THAT(manager.playerBase->LocalPosition(),
              IsNear(Vec3{0, -std::sin(turn), std::cos(turn)} * length, 1e-3f));

  manager.UpdateAimedPosition(false);
  EXPECT_EQ(manager.playerBase->LocalPosition(), Vec3(0, 0, 1));
  manager.OnAdjustSightView(0);
  EXPECT_EQ(manager.target, Vec3(0, 0, 1)) << "no adjustment aims where he stands";
}

}  // namespace

// Checks every level file against the scenery that is built from it.
#include <fmt/core.h>

#include <algorithm>

#include "content/levels/Dressing.h"
#include "content/levels/LevelFile.h"
#include "content/levels/Scenery.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/clips/ClipPlayers.h"

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kChestHeight = 1.25f;

class LevelLayout : public RuntimeTest, public testing::WithParamInterface<std::string> {
 protected:
  // The body can use `level` although it is declared last, since members are initialised before
  // the body runs. Frames are run after the scenery is built and before a test casts rays or asks
  // for paths.
  LevelLayout() {
    BuildObject("Level", nullptr, [&](SceneObject& root) { BuildScenery(root, level); });
    RunFrames();
  }

  static std::string Name(const FightDescription& fight, Vec3 place) {
    const Vec3 local = fight.cover.seat.ToLocal(place);
    return fmt::format("({:.1f}, {:.1f}, {:.1f}) from the seat at x = {}", local.x, local.y, local.z,
                       fight.cover.seat.position.x);
  }

  // Gives the blocker's description instead of a flag, so that a failed comparison with "" prints
  // what stands in the way.
  static std::string WhatBlocks(Vec3 from, Vec3 to) {
    const std::optional<RayHit> hit = Physics::LineCast(from, to);
    return hit ? hit->object->Describe() : "";
  }

  // A path may be found and yet stop short, so its last point also has to lie within 0.5 of the
  // goal.
  void ExpectWalk(const FightDescription& fight, Vec3 from, Vec3 to) {
    constexpr float kNearEnough = 0.5f;
    const std::vector<Vec3> path = GetInScene<NavigationMesh>().Ground().FindPath(from, to);
    EXPECT_TRUE(!path.empty() && glm::distance(path.back(), to) < kNearEnough)
        << "no way to " << Name(fight, to);
  }

  const LevelDescription& level = LevelNamed(GetParam());
};

TEST_P(LevelLayout, EveryGunmanCanBeSeenAndHitAndCanHitBack) {
  for (const FightDescription& fight : level.fights) {
    const CoverDescription& cover = fight.cover;
    const Vec3 eye = cover.seat.position + kUp * kEyeHeight;
    for (const Vec3& feet : GunmenOf(fight)) {
      SCOPED_TRACE(Name(fight, feet));
      const Vec3 head = feet + kUp * kEyeHeight;
      const Vec3 chest = feet + kUp * kChestHeight;
      EXPECT_EQ(WhatBlocks(eye, head), "");
      EXPECT_EQ(WhatBlocks(eye, chest), "");
      // The chest line again in the other direction, as the gunman's shot would take it.
      EXPECT_EQ(WhatBlocks(chest, eye), "");

      // ToLocal measures from the seat, so the eye height is taken off to get the direction from
      // the eye. A gunman level with the seat has a rise of 0; one standing 3 higher at a distance
      // of 10 has about 17 degrees.
      const Vec3 sight = cover.seat.ToLocal(head) - kUp * kEyeHeight;
      const float rise = Degrees(std::atan2(sight.y, glm::length(Flattened(sight))));
      // Five degrees are kept free at each limit of the view. With a lookDown of 20, for instance,
      // the rise has to stay above -15.
      EXPECT_LT(std::abs(Degrees(std::atan2(sight.x, sight.z))), cover.lookSideways - 5);
      EXPECT_THAT(rise, testing::AllOf(testing::Lt(cover.lookUp - 5), testing::Gt(5 - cover.lookDown)));
    }
  }
}

TEST_P(LevelLayout, NothingFloatsAndEveryBarrelBottleAndKeyShows) {
  for (const FightDescription& fight : level.fights) {
    const Vec3 eye = fight.cover.seat.position + kUp * kEyeHeight;
    for (const Vec3& feet : TargetsOf(fight)) {
      // The ray starts 1 above the feet, so ground at foot level is hit at a distance of 1. Where
      // there is no ground the value is 0, which fails as well.
      const std::optional<RayHit> floor = Physics::Raycast({feet + kUp, -kUp});
      EXPECT_NEAR(floor ? floor->distance : 0, 1, 0.1f) << Name(fight, feet);
    }
    for (const Vec3& barrel : fight.barrels)
      EXPECT_EQ(WhatBlocks(eye, barrel + kUp * 0.6f), "") << Name(fight, barrel);
    for (const Vec3& bottle : fight.bottles)
      EXPECT_EQ(WhatBlocks(eye, bottle + kUp * 0.2f), "") << Name(fight, bottle);
  }
  EXPECT_EQ(WhatBlocks(level.fights[0].cover.seat.position + kUp * kEyeHeight, level.keySpot), "");
}

TEST_P(LevelLayout, EveryoneCanWalkWhereHeIsSent) {
  Vec3 player = level.start.position;
  std::optional<Vec3> boss;
  for (const FightDescription& fight : level.fights) {
    // exchange hands over the previous position and stores this seat as the start of the next
    // walk, so the chain runs from the level's start to the first seat and on to the second. Rides
    // skip this check.
    if (!level.IsRide())
      ExpectWalk(fight, std::exchange(player, fight.cover.seat.position), fight.cover.seat.position);
    for (const EnemyDescription& enemy : fight.enemies) {
      // Reaching each point from the last one covers the way back to the route's beginning. The
      // last point is a goal too, and the lift of 0.01 keeps start and goal from being equal
      // there. With an empty route the body, and so back(), is not reached.
      for (const Vec3& point : enemy.route) ExpectWalk(fight, enemy.route.back() + kUp * 0.01f, point);
    }
    for (const Placement& hide : fight.bossHides) {
      // `boss` outlives the loop over fights, so his last hide in one fight is joined to the first
      // in the next. Hides A and B followed by C give the walks A to B and B to C.
      if (boss) ExpectWalk(fight, *boss, hide.position);
      boss = hide.position;
    }
    if (!fight.wave) continue;
    for (const Placement& entrance : fight.wave->entrances) {
      for (const Placement& post : fight.wave->posts) ExpectWalk(fight, entrance.position, post.position);
    }
  }
}

// Level names become test names, for which GoogleTest takes letters, digits and underscores and no
// duplicates.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, testing::ValuesIn(LevelNames("")),
                         [](const auto& level) { return level.param; });

// A fort's flag swings about its pole, now one way and now the other, for as long as the level lasts.
class SceneryMotion : public RuntimeTest {};

TEST_F(SceneryMotion, TheFortsFlagSwingsAboutItsPoleAndKeepsSwinging) {
  BuildObject("Level", nullptr, [](SceneObject& root) { BuildScenery(root, LevelNamed("Level25")); });
  RunFrames();
  const std::vector<ClipPlayer*> flags = FindAllInScene<ClipPlayer>();
  ASSERT_FALSE(flags.empty());
  const SceneObject& flag = flags.front()->Object().Child(0);
  EXPECT_NEAR(flag.Position().y, 7.4f, 0.5f) << "hoisted near the top of the pole";
  std::vector<float> yaws;
  for (int step = 0; step < 80; ++step) {
    RunSeconds(0.25f);
    // A signed angle is needed here: a swing to the other side has to read as -10, not 350, for
    // the check below 0 to work.
    yaws.push_back(DeltaAngle(0, flag.LocalEuler().y));
  }
  // 80 samples at 0.25 seconds cover 20 seconds. The first 40 are left out, so a swing that dies
  // down within ten seconds fails.
  const auto [lowest, highest] = std::minmax_element(yaws.begin() + 40, yaws.end());
  EXPECT_LT(*lowest, 0);
  EXPECT_GT(*highest, 20);
}

}  // namespace

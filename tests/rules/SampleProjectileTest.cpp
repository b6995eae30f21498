/*
 * Fires projectiles at a wall and checks what each kind of surface costs them. A hit adds points
 * to hitCount according to the wall's tag and leaves an effect as a child of the wall, and the
 * projectile ends once its points reach maxPenetration. Tests step frame by frame, because the
 * same wall can be found again in the next frame.
 */
#include "battle/sample/Bullet.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/support/PhysicsTest.h"

namespace {

// A projectile flies along +Z at a metre a frame towards a thin wall at 5.5 m.
class SampleProjectileTest : public PhysicsTest {
 protected:
  static constexpr float kSpeed = 60;

  SceneObject& AddWall(std::string tag) {
    SceneObject& wall = AddBox("Wall", {0, 0, 5.5f}, {4, 4, 0.2f});
    wall.tag = std::move(tag);
    return wall;
  }

  Bullet& Fire(float maxPenetration) {
    auto& bullet = CreateObject("Projectile").Add<Bullet>();
    bullet.concreteParticle = chips;
    bullet.genericParticle = splinters;
    // A life of 5 seconds is far longer than the few frames of flight, so age does not end the
    // projectile.
    bullet.SetUp({.impactForce = 50, .maxPenetration = maxPenetration, .speed = kSpeed, .lifeTime = 5});
    return bullet;
  }

  // Runs until the projectile first finds something, and then for `more` frames.
  void RunToTheWall(const Bullet& bullet, int more = 0) {
    RunUntil([&] { return bullet.Object().Position().z > 5.2f; }, 1);
    RunFrames(more);
  }

  static int EffectsOn(const SceneObject& wall) { return wall.ChildCount(); }

  Ref<ObjectTemplate> chips = CreateTemplate("Chips", [](SceneObject&) {});
  Ref<ObjectTemplate> splinters = CreateTemplate("Splinters", [](SceneObject&) {});
};

TEST_F(SampleProjectileTest, ABoardCostsOnePointAndConcreteTwoAgainInTheNextFrame) {
  SceneObject& board = AddWall("Generic");
  Bullet& throughBoard = Fire(3);
  RunToTheWall(throughBoard);
  EXPECT_EQ(throughBoard.hitCount, 1);
  EXPECT_EQ(EffectsOn(board), 1);
  EXPECT_FALSE(throughBoard.hasHit);
  Destroy(board);
  // The old board must be gone before the second shot, which flies along the same line.
  RunFrames();

  const SceneObject& concrete = AddWall("Concrete");
  // Held as a Ref, which turns false when the projectile is destroyed; a plain reference could not
  // be asked.
  Ref<Bullet> intoConcrete = Fire(3);
  RunToTheWall(*intoConcrete);
  EXPECT_EQ(intoConcrete->hitCount, 2);
  // The second find brings the count to 2 + 2 = 4, past the limit of 3.
  RunFrames();
  EXPECT_FALSE(intoConcrete) << "the same face, found again from behind the hit, ends it";
  EXPECT_EQ(EffectsOn(concrete), 2);
}

TEST_F(SampleProjectileTest, NeitherAnInvisibleThingNorThePlayerCostsAPointAndOnlyTheFirstIsPushed) {
  for (const auto& [tag, pushed] : {std::pair{"Invisible", true}, {"Player", false}}) {
    SceneObject& wall = AddWall(tag);
    auto& body = wall.Add<RigidBody>();
    // Without gravity, a hit is what sets the body moving.
    body.useGravity = false;
    Bullet& bullet = Fire(1);
    RunToTheWall(bullet, 3);
    EXPECT_EQ(body.Velocity().z > 0, pushed) << tag;
    EXPECT_EQ(bullet.hitCount, 0) << tag;
    EXPECT_EQ(EffectsOn(wall), 0) << tag;
    Destroy(wall);
    Destroy(bullet.Object());
    RunFrames();
  }
}

}  // namespace

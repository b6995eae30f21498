/*
 * Builds a skeleton of plain objects, has BuildRagdoll fit colliders and bodies to it, and checks
 * how the figure is struck, falls and comes to rest. StandUp has to run first and again after a
 * Relaunch, because the fixture's references belong to the world it built. The figure then stands
 * until SetKinematic(false) hands its parts to physics, so a test can pose the bones in between.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace {

class RagdollTest : public PhysicsTest {
 protected:
  void StandUp(float scale = 1) {
    AddGround();
    figure = CreateObject("Figure");
    figure->SetLocalScale(scale);
    bones.hips = figure->AddChild("Hips", {0, 0.9f, 0});
    bones.chest = bones.hips->AddChild("Spine", {0, 0.1f, 0}).AddChild("Chest", {0, 0.16f, 0});
    bones.head = bones.chest->AddChild("Head", {0, 0.3f, 0});
    for (const int side : {0, 1}) {
      const float out = side == 0 ? -1 : 1;
      // The offsets are mirrored for the two sides. Leg halves of 0.38 put the end of the leg at
      // 0.9 - 0.04 - 0.76 = 0.1 above the ground.
      bones.arms[side] = AddLimb(*bones.chest, {0.225f * out, 0.21f, 0}, 0.26f);
      bones.legs[side] = AddLimb(*bones.hips, {0.095f * out, -0.04f, 0}, 0.38f);
    }
    ragdoll = BuildRagdoll(*figure, bones);
    RunFrames();
  }

  static RagdollBones::Limb AddLimb(SceneObject& trunk, Vec3 position, float halfLength) {
    SceneObject& upper = trunk.AddChild("Upper", position);
    SceneObject& lower = upper.AddChild("Lower", -kUp * halfLength);
    return {upper, lower, lower.AddChild("End", -kUp * halfLength)};
  }

  void SetKinematic(bool kinematic) {
    for (const auto& collider : ragdoll.colliders) collider->Body()->SetKinematic(kinematic);
  }

  // Bounds are in world space, so the height limit grows with the figure. Bone offsets are local
  // and stay the same at any scale; a change there means that a joint has come apart.
  void ExpectLyingInOnePiece(float scale) {
    for (const auto& collider : ragdoll.colliders) {
      EXPECT_GT(collider->WorldBounds().min.y, -0.03f);
      EXPECT_LT(collider->WorldBounds().max.y, 0.65f * scale);
    }
    EXPECT_THAT(bones.head->LocalPosition(), IsNear(Vec3{0, 0.3f, 0}, 0.02f));
    for (const auto& leg : bones.legs) {
      EXPECT_THAT(leg.lower->LocalPosition(), IsNear(Vec3{0, -0.38f, 0}, 0.02f));
      // A knee bent by +130 degrees gives z = sin 130 = 0.77. Bent 10 degrees the wrong way it
      // gives -0.17, which fails.
      EXPECT_GT((leg.lower->LocalRotation() * kUp).z, -0.05f) << "a knee bends one way only";
    }
  }

  Ref<SceneObject> figure;
  RagdollBones bones;
  Ragdoll ragdoll;
};

TEST_F(RagdollTest, ARayStrikesTheHeadWhereverThePoseTakesIt) {
  StandUp();
  const Ray level{{0, 1.65f, 10}, -kForward};
  RunSeconds(1);
  ASSERT_EQ(Physics::Raycast(level).value().collider, ragdoll.head);

  bones.chest->SetLocalEuler({0, 0, -90});
  EXPECT_FALSE(Physics::Raycast(level));
  // The ray struck 1.65 - 1.16 = 0.49 above the chest bone. After the turn that spot lies as far
  // to the side, so this ray at x = 0.47 finds the head there.
  EXPECT_EQ(Physics::Raycast({{0.47f, 1.16f, 10}, -kForward}).value().collider, ragdoll.head);
}

TEST_F(RagdollTest, ComesToRestOnTheGroundInOnePieceFromAnyPose) {
  const struct {
    const char* name;
    float scale;
    std::function<void()> pose;
    float blast;
  } cases[] = {
      {"standing", 1, [] {}, 0},
      {"a giant, turned", 1.4f,
       [&] {
         figure->SetEuler({0, 130, 0});
       },
       0},
      {"crouching past his limits, one arm straight out", 1,
       [&] {
         bones.hips->SetLocalPosition({0, 0.5f, 0});
         bones.arms[1].upper->SetLocalEuler({0, 0, 90});
         for (const auto& leg : bones.legs) {
           leg.upper->SetLocalEuler({-100, 0, 0});
           leg.lower->SetLocalEuler({130, 0, 0});
         }
       },
       0},
      {"blown up", 1, [] {}, 700},
  };
  for (const auto& fall : cases) {
    SCOPED_TRACE(fall.name);
    Relaunch();
    StandUp(fall.scale);
    fall.pose();
    SetKinematic(false);
    for (const auto& part : ragdoll.colliders) part->Body()->AddExplosionForce(fall.blast, {1, 0, 1}, 4, 3);

    EXPECT_TRUE(RunUntil([&] { return ragdoll.head->Body()->IsResting(); }, 7));
    ExpectLyingInOnePiece(fall.scale);
    const float travel = glm::length(Flattened(bones.hips->Position()));
    // Checks both directions: the blast must throw the figure more than two metres, and a plain
    // fall must not carry it that far.
    EXPECT_EQ(travel > 2, fall.blast > 0) << travel;
  }
}

TEST_F(RagdollTest, FallsWhileHisHorseCarriesHimAndStaysWhereHeIsDropped) {
  StandUp();
  SceneObject& horse = CreateObject("Horse");
  figure->SetParent(&horse);
  SetKinematic(false);
  for (int frame = 0; frame < 180; ++frame) {
    // The parent is dropped before this frame's move, so the figure rides for frames 0 to 79,
    // which is 80 * 0.1 = 8 m. The horse goes on to 18.
    if (frame == 80) figure->SetParent(nullptr);
    horse.MoveBy(kRight * 0.1f);
    RunFrames();
  }
  EXPECT_NEAR(bones.hips->Position().x, 8, 0.5f);
  ExpectLyingInOnePiece(1);
}

TEST_F(RagdollTest, FallsTheSameWayEveryTimeAndStaysAsItIsFrozen) {
  const auto fall = [&] {
    Relaunch();
    StandUp();
    SetKinematic(false);
    RunSeconds(0.7f);
    return bones.head->Position();
  };
  const Vec3 first = fall();
  // Compared without tolerance: two runs from a fresh world must agree to the last bit.
  EXPECT_EQ(fall(), first);

  SetKinematic(true);
  RunSeconds(1);
  EXPECT_EQ(bones.head->Position(), first);
}

}  // namespace

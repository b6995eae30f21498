/*
 * Builds small scenes from battle components, lets simulated time pass and compares the resulting
 * positions, scales and materials with worked-out values. Most tests set the fields after Make.
 * The outfit test fills them in a callback instead, because its results are read as soon as Make
 * returns, with no frame run.
 */
#include "battle/enemy/EnemyClothSetter.h"
#include "battle/props/FollowObject.h"
#include "battle/props/ObjectMovement.h"
#include "battle/props/Spring.h"
#include "platform/animation/PositionConstraint.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/Nearness.h"
#include "tests/support/RuntimeTest.h"

namespace {

using BattlePropsTest = RuntimeTest;

TEST_F(BattlePropsTest, AFollowerClosesInOnEachAxisAtItsOwnPace) {
  auto& follower = Make<FollowObject>();
  follower.targetObject = CreateObject("Target");
  follower.offset = {10, 10, 0};
  follower.followSpeed = {0.1f, 1, 0};
  RunSeconds(0.5f);
  // A follow speed acts as a smoothing time, so the smaller value arrives sooner. With a time of
  // 1, a critically damped approach covers 1 - 2/e of the way in half a second: 2.64 of 10.
  EXPECT_THAT(follower.Object().Position(), IsNear(Vec3(10, 2.64f, 0), 0.02f));
}

TEST_F(BattlePropsTest, ASliderJumpsBackAndSlidesAgain) {
  auto& slider = Make<ObjectMovement>();
  slider.targetHeight = 5;
  slider.SetMoveStart(true);
  RunSeconds(4.9f);
  EXPECT_NEAR(slider.Object().Position().z, 4.9f, 0.05f);
  // This makes 6 seconds at one unit a second: the slider wraps at 5 and is 1 unit into its next
  // run.
  RunSeconds(1.1f);
  EXPECT_NEAR(slider.Object().Position().z, 1, 0.05f);
}

TEST_F(BattlePropsTest, APresserPulledTooFarStretchesItsSpringFully) {
  auto& spring = Make<SpringUVController>();
  const Material& material = spring.Object().Add<MeshRenderer>().material;
  spring.scalesAtFullPressure = {1, 0.5f};
  spring.scalesAtFullTension = {2, 3};
  spring.MaterialTextureName = "_Texture";
  auto& presser = Make<SpringPresser>();
  presser.spring = spring;
  presser.fullPressureState = {0.2f, 0.5f};
  presser.fullTensionState = {0.8f, 3};
  // Position 1 lies past the tension limit of 0.8, so the presser is held at 0.8 and the spring
  // takes its full-tension values.
  presser.Object().SetLocalPosition({0, 0, 1});
  RunFrames(2);
  EXPECT_FLOAT_EQ(presser.Object().LocalPosition().z, 0.8f);
  EXPECT_EQ(spring.Object().LocalScale(), Vec3(1, 1, 3));
  EXPECT_EQ(material.textureScale, Vec2(1, 2));
  EXPECT_EQ(material.textureOffset, Vec2(0, -0.5f));
}

TEST_F(BattlePropsTest, AnOutfitReplacesThePlaceholderGarmentsAndAModelTheDefaultOne) {
  const Material red{.color = {1, 0, 0, 1}};
  const auto& clothes = Make<EnemyClothSetter>([&](EnemyClothSetter& it) {
    const auto part = [&](bool shown) -> SceneObject& {
      SceneObject& object = it.Object().AddChild("Part");
      object.SetActive(shown);
      return object;
    };
    const auto garment = [&]() -> SkinnedRenderer& { return part(true).Add<SkinnedRenderer>(); };
    it.character3 = it.WesternGuy08 = true;
    it.bottomMesh1 = garment();
    it.bottomMesh2 = garment();
    it.topMeshCloseCSLvl3 = {garment(), garment()};
    // Red marks the entry this outfit must pick: index 1 for the bottom, 2 for the top.
    it.bottom2Material = {{}, red};
    it.topCloseMaterials = {{}, {}, red};
    it._hats = {part(false), part(false), part(false)};
    it.DefaultModel = part(true);
    it.WesternGuy08Model = part(false);
    it.parentConstraint = it.Object().Add<PositionConstraint>();
    it.parentConstraint->sources.resize(6);
  });
  EXPECT_FALSE(clothes.bottomMesh1->Enabled() || clothes.topMeshCloseCSLvl3[0]->Enabled());
  EXPECT_EQ(clothes.bottomMesh2->material.color, red.color);
  EXPECT_EQ(clothes.topMeshCloseCSLvl3[1]->material.color, red.color);
  EXPECT_TRUE(clothes._hats[2]->ActiveSelf() && clothes.WesternGuy08Model->ActiveSelf());
  EXPECT_FALSE(clothes.DefaultModel->ActiveSelf());
  EXPECT_EQ(clothes.parentConstraint->sources[1].weight, 1);
}

}  // namespace

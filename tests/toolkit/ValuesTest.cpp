/*
 * Checks the toolkit's value helpers and its policy filter through exact results, including the
 * edge cases that callers lean on. Most tests build a few scene objects, components or assets and
 * call a static helper on them. The closest-object helper keeps its last answer between calls, so
 * the order of calls in that test is part of what it checks.
 */
#include "platform/scene/Layers.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/policy/KRV_Policy.h"
#include "toolkit/values/KRV_Math.h"
#include "toolkit/values/SharedValues.h"

namespace {

class Values : public RuntimeTest {};

TEST_F(Values, TheMapAndTheArcExtrapolate) {
  // 15 lies 1.5 times along 0 to 10, so it maps to 1.5 times 100: the result isn't clamped to the
  // target range.
  EXPECT_EQ(KRV_Math::Remap(15, 0, 10, 0, 100), 150);
  EXPECT_EQ(KRV_Math::Remap(-5, 0, 10, 0, 100), -50);
  EXPECT_EQ(KRV_Math::Parabola(Vec3{0}, Vec3{4, 0, 0}, 2, 0.5f), Vec3(2, 2, 0));
  // Past the end the ground position stays at 4 while the height runs on: 4 * 2 * 1.5 * (1 - 1.5)
  // = -6.
  EXPECT_EQ(KRV_Math::Parabola(Vec3{0}, Vec3{4, 0, 0}, 2, 1.5f), Vec3(4, -6, 0));
}

TEST_F(Values, TheClosestIsTheFirstOfEqualsAndAnEmptyListRepeatsIt) {
  SceneObject& centre = CreateObject("Centre");
  SceneObject& left = centre.AddChild("Left", {-1, 0, 0});
  // Left and Right are equally near, so only their order in the list decides; Far comes first to
  // show that the first entry doesn't simply win.
  const std::vector<Ref<SceneObject>> around{centre.AddChild("Far", {0, 0, 5}), left,
                                             centre.AddChild("Right", kRight)};
  EXPECT_EQ(KRV_Math::GetClosestFromList(around, centre), &left);
  // Must follow the call above, whose answer it expects to get again.
  EXPECT_EQ(KRV_Math::GetClosestFromList({}, centre), &left);
}

TEST_F(Values, AListLosesOnlyTheFirstEqualElement) {
  auto& list = CreateAsset<KRVFloatListVariables>("Prices", std::vector{1.f, 2.f, 1.f});
  list.RemoveThisValue(1);
  // 7 isn't in the list, so this removal must change nothing.
  list.RemoveThisValue(7);
  EXPECT_THAT(list.Value, testing::ElementsAre(2, 1));
}

TEST_F(Values, APolicyBlocksWhatMatchesOrEverythingElse) {
  // The object carries a KRV_Health and no KRV_Policy, which is what the two Script cases tell
  // apart.
  SceneObject& player = Make<KRV_Health>().Object();
  player.tag = "Player";
  player.layer = 6;
  Service<LayerNames>().names[6] = "Ground";
  const struct {
    int kinds;
    std::string identifier;
    bool matches;
  } cases[] = {{KRV_Policy::Tag, "Player", true},
               {KRV_Policy::Tag, "Ground", false},
               {KRV_Policy::Tag | KRV_Policy::Layer, "Ground", true},
               {KRV_Policy::Script, "KRV_Health", true},
               {KRV_Policy::Script, "KRV_Policy", false},
               {0, "Player", false}};

  auto& policy = Make<KRV_Policy>();
  // Each case runs under both operations, and Include must give the exact opposite of Ignore. With
  // no kinds set nothing matches, so Ignore gives false and Include true.
  for (const auto& [kinds, identifier, matches] : cases) {
    policy.checkType = kinds;
    policy.identifiers = {identifier};
    policy.operation = KRV_Policy::OperationTypes::Ignore;
    EXPECT_EQ(KRV_Policy::Check(player, policy), matches) << kinds << identifier;
    policy.operation = KRV_Policy::OperationTypes::Include;
    EXPECT_EQ(KRV_Policy::Check(player, policy), !matches) << kinds << identifier;
  }
  EXPECT_FALSE(KRV_Policy::Check(player, nullptr));

  // A fresh policy holds one blank row, which names no tag: an untagged object passes it.
  EXPECT_FALSE(KRV_Policy::Check(CreateObject("Crate"), Make<KRV_Policy>()));
}

}  // namespace

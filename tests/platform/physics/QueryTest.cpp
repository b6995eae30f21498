/*
 * Checks ray casts, line casts and sphere overlaps against colliders whose positions can be worked
 * out by hand. Most scenes are rows of boxes or one shape straight ahead of the origin, so an
 * answer is a distance along Z or a list of names. The tests query straight after moving or
 * switching objects where they can, which requires queries to use the current poses without
 * waiting for a physics step.
 */
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "tests/support/PhysicsTest.h"

namespace {

using testing::ElementsAre;

// Two metres square in the XY plane, facing -Z.
MeshPtr Panel() {
  // Two triangles share the diagonal from corner 0 to corner 2. Both run clockwise as seen from
  // -Z, and that order decides which side a ray can hit.
  return MakeMesh({{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}}, {0, 1, 2, 0, 2, 3});
}

std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
  std::vector<std::string> names;
  for (const auto& collider : colliders) names.push_back(collider->Object().name);
  return names;
}

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysAndSpheresFindEachShapeWhereItsScaledAndTurnedObjectPutsIt) {
  const struct {
    const char* name;
    std::function<void(SceneObject&)> add;
    Vec3 turn;
    // Both measures are in world units after the parent's scale of 2. The box is 3 long and turned
    // to lie along Z, so its depth is 3 * 2 / 2 = 3. The capsule's height of 2 includes its caps,
    // giving 2 from centre to tip.
    float frontDepth;  // from its centre to where a ray along +Z goes in
    float halfWidth;
  } cases[] = {
      {"box",
       [](SceneObject& o) {
         o.Add<BoxCollider>(Vec3{3, 1, 1});
       },
       {0, 90, 0},
       3,
       1},
      {"sphere", [](SceneObject& o) { o.Add<SphereCollider>(0.5f); }, {10, 20, 30}, 1, 1},
      {"capsule's side", [](SceneObject& o) { o.Add<CapsuleCollider>(0.25f, 2.f); }, {0, 0, 90}, 0.5f, 2},
      {"capsule's cap",
       [](SceneObject& o) { o.Add<CapsuleCollider>(0.25f, 2.f, Vec3{}, kForward); },
       {},
       2,
       0.5f},
      {"mesh", [](SceneObject& o) { o.Add<MeshCollider>(Panel()); }, {0, 0, 90}, 0, 2},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    Relaunch();
    SceneObject& parent = CreateObject("Parent");
    SceneObject& object = parent.AddChild("Shape", {0, 0, 10});
    shape.add(object);
    // Queries the shape once before it is turned and scaled, so that anything remembered from this
    // first pose would spoil the answers below.
    ASSERT_TRUE(Physics::Raycast({{}, kForward}));
    object.SetLocalEuler(shape.turn);
    parent.SetLocalScale(2);

    // The direction is deliberately not of unit length; the hit point must not depend on that.
    const auto hit = Physics::Raycast({{}, kForward * 5.f});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({0, 0, 20 - shape.frontDepth}));
    EXPECT_THAT(hit->normal, IsNear(-kForward));
    EXPECT_FALSE(Physics::Raycast({{}, kForward}, hit->distance - 0.01f));
    EXPECT_TRUE(Physics::Raycast({kRight * (shape.halfWidth - 0.02f), kForward}));
    EXPECT_FALSE(Physics::Raycast({kRight * (shape.halfWidth + 0.02f), kForward}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 20.1f}, -kForward})) << "from inside, or from behind a mesh";
    // The centre lies one metre in front of the surface, so a radius of 1.02 just reaches it and
    // 0.98 just fails.
    EXPECT_EQ(Physics::OverlapSphere(hit->point - kForward, 1.02f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(hit->point - kForward, 0.98f).size(), 0u);
  }
}

TEST_F(QueryTest, CastsComeNearestFirstAndPassWhatIsMaskedSwitchedOffOrATrigger) {
  AddBox("Far", {0, 0, 9});
  AddBox("Near", {0, 0, 7}).layer = 6;
  AddBox("Unseen", {0, 0, 5}).layer = Physics::kIgnoreRaysLayer;
  AddBox("Trigger", {0, 0, 4}).Get<Collider>().isTrigger = true;
  AddBox("Disabled", {0, 0, 3}).Get<Collider>().SetEnabled(false);
  AddBox("Inactive", {0, 0, 2}).SetActive(false);
  const Ray ahead{{}, kForward};

  for (const RayHit& hit : Physics::RaycastAll(ahead)) journal.push_back(hit.object->name);
  EXPECT_THAT(journal, ElementsAre("Near", "Far"));
  // The masks peel the row apart: layer 0 alone skips Near, all layers bring in Unseen, and
  // including triggers brings in Trigger. Disabled and Inactive stay out even then.
  EXPECT_EQ(Physics::Raycast(ahead, 100, LayerMask::Of({0}))->object->name, "Far");
  EXPECT_EQ(Physics::Raycast(ahead, 100, LayerMask::All())->object->name, "Unseen");
  EXPECT_EQ(Physics::Raycast(ahead, 100, LayerMask::All(), Triggers::Include)->object->name, "Trigger");
  EXPECT_TRUE(Physics::LineCast({}, {0, 0, 6.6f}));
  EXPECT_FALSE(Physics::LineCast({}, {0, 0, 6.4f}));
  // A line of no length has no direction, and must find nothing even on Near's front face at 6.5.
  EXPECT_FALSE(Physics::LineCast({0, 0, 6.5f}, {0, 0, 6.5f}));
}

TEST_F(QueryTest, OverlapsKeepTheirOrderWhateverWasSwitchedOffBetween) {
  SceneObject& first = AddBox("First", {2, 0, 0});
  AddBox("Second", {1, 0, 0}).Get<Collider>().isTrigger = true;
  // The box's nearest edge is at (1.7, 1.7), 2.4 from the origin and so outside the sphere,
  // although its bounds overlap the sphere's.
  AddBox("Corner", {2.2f, 2.2f, 0});
  Destroy(AddBox("Destroyed", {}));
  first.SetActive(false);
  RunFrames();
  first.SetActive(true);

  // First was switched on again last and is farther away, yet comes first, so the order is that of
  // creation. Unlike the casts, an overlap finds triggers by default.
  EXPECT_THAT(NamesOf(Physics::OverlapSphere({}, 2)), ElementsAre("First", "Second"));
}

}  // namespace

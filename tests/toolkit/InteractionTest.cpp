/*
 * Checks the parts that let objects notice, choose and push each other: a selecting ray, an area
 * selector, a handle read as axes, blasts and pushes, and reporters of collisions and triggers.
 * Events write a label and the name of the object involved to the journal, and News hands that
 * over and empties it, so an expectation covers just the latest step. Two derived fixtures add a
 * ready scene for the ray and for the area selector. The remaining tests build their own.
 */
#include "tests/support/PhysicsTest.h"
#include "toolkit/health/Damage.h"
#include "toolkit/interaction/Collisions.h"
#include "toolkit/interaction/Forces.h"
#include "toolkit/interaction/KRV_InputController.h"
#include "toolkit/interaction/KRV_OverlapSphere.h"
#include "toolkit/interaction/KRV_Raycast.h"
#include "toolkit/interaction/KRV_RaycastAreaSelector.h"
#include "toolkit/interaction/KRV_RigidbodyControl.h"
#include "toolkit/interaction/TriggerReporters.h"
#include "toolkit/policy/KRV_Policy.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InteractionTest : public PhysicsTest {
 protected:
  void RecordWithName(KRVEventGameObject& event, std::string what) {
    event.Add(*this, [this, what](Ref<SceneObject> object) { journal.push_back(what + " " + object->name); });
  }

  // The KRV_Selected sits on a child of the box, so a selector has to look below the collider it
  // found.
  SceneObject& AddSelectable(std::string name, Vec3 position) {
    SceneObject& box = AddBox(name, position);
    auto& selected = box.AddChild("Receiver").Add<KRV_Selected>();
    RecordWithName(selected.SelectedEvent, name + " selected by");
    RecordWithName(selected.NotSelectedEvent, name + " dropped by");
    return box;
  }

  // Objects with this tag are turned away by whichever component holds the policy.
  KRV_Policy& PolicyAgainst(std::string tag) {
    return Make<KRV_Policy>([&](KRV_Policy& policy) { policy.identifiers = {tag}; });
  }

  std::vector<std::string> News() { return std::exchange(journal, {}); }
};

// Three boxes stand in a row along X. The ray is slid past them.
class SelectingRayTest : public InteractionTest {
 protected:
  // The boxes are 1 wide and 2 apart, so a ray at one of these places meets a single box, and at 9
  // it meets none.
  static constexpr float kAtA = 0, kAtB = 2, kAtBlocked = 4, kAtNothing = 9;

  struct Victim : Component, IDamageble<Ref<SceneObject>, Vec3, Vec3> {
    // Point and normal are added up so that one vector can check both.
    void Damage(Ref<SceneObject>, Vec3 point, Vec3 normal) override { blows.push_back(point + normal); }
    std::vector<Vec3> blows;
  };

  SelectingRayTest() {
    AddSelectable("A", {kAtA, 0, 5});
    // One victim sits below the collider and the other beside it, so the damage has to find its
    // way to a child.
    behindB = AddSelectable("B", {kAtB, 0, 5}).AddChild("Victim").Add<Victim>();
    SceneObject& blocked = AddSelectable("Blocked", {kAtBlocked, 0, 5});
    blocked.tag = "Friend";
    behindBlocked = blocked.Add<Victim>();

    // Pitched by 90 degrees, the ray's own up axis points along +Z towards the boxes, and that is
    // the axis it is cast along.
    ray.Object().SetEuler({90, 0, 0});
    ray.SendThis = CreateObject("Gun");
    ray._LayerMask = LayerMask::All();
    ray.MaxDistance = 10;
    ray.Policy = PolicyAgainst("Friend");
    RecordWithName(ray.HitThis, "slid");
    Record(ray.HitThisPointOnce, "once");
    Record(ray.HitThisPointContinues, "hit");
    Record(ray.NotHit, "lost");
  }

  std::vector<std::string> CastAt(float x) {
    ray.Object().SetPosition({x, 0, 0});
    ray.RayCastIt();
    return News();
  }

  KRV_Raycast& ray = Make<KRV_Raycast>();
  Ref<Victim> behindB, behindBlocked;
};

TEST_F(SelectingRayTest, SelectsDamagesAndLetsGoAsItSlides) {
  EXPECT_THAT(CastAt(kAtNothing), IsEmpty());
  // A first target brings neither "slid" nor "once". Those belong to passing straight from one
  // target to the next.
  EXPECT_THAT(CastAt(kAtA), ElementsAre("A selected by Gun", "hit"));
  EXPECT_THAT(CastAt(kAtA), ElementsAre("hit"));
  EXPECT_THAT(CastAt(kAtB), ElementsAre("A dropped by Gun", "slid Gun", "once", "B selected by Gun", "hit"));
  // A box the policy rejects ends the selection without counting as lost, so the miss that follows
  // has nothing left to report.
  EXPECT_THAT(CastAt(kAtBlocked), ElementsAre("B dropped by Gun"));
  EXPECT_THAT(CastAt(kAtNothing), IsEmpty());
  CastAt(kAtA);
  EXPECT_THAT(CastAt(kAtNothing), ElementsAre("A dropped by Gun", "lost"));

  // The front face of a unit box at z = 5 is at 4.5, and its normal points back at the ray: 4.5 -
  // 1 = 3.5. The single entry matches the single cast at B.
  EXPECT_THAT(behindB->blows, ElementsAre(IsNear({kAtB, 0, 3.5f})));
  EXPECT_THAT(behindBlocked->blows, IsEmpty());
}

TEST_F(SelectingRayTest, WithSelectingOffItTellsNobodyButStillKnowsWhenItLosesItsTarget) {
  ray.RaycastSelect = false;
  EXPECT_THAT(CastAt(kAtA), ElementsAre("hit"));
  // With selecting off, a rejected box is passed over in silence and the earlier target is still
  // remembered. The loss is therefore told at the next real miss, and just once.
  EXPECT_THAT(CastAt(kAtBlocked), IsEmpty());
  EXPECT_THAT(CastAt(kAtNothing), ElementsAre("lost"));
  EXPECT_THAT(CastAt(kAtNothing), IsEmpty());
}

TEST_F(SelectingRayTest, ForgetsASelectionThatWasDestroyed) {
  CastAt(kAtB);
  // The victim is on a child, so its parent is box B itself, which takes its receiver along. The
  // frame lets the destruction happen before the next cast.
  Destroy(*behindB->Object().Parent());
  RunFrames();
  // Nothing is dropped and nothing slides, as if A were the first target.
  EXPECT_THAT(CastAt(kAtA), ElementsAre("A selected by Gun", "hit"));
}

class AreaSelectorTest : public InteractionTest {
 protected:
  // The sphere gathers layer 0 alone, so a wall on this layer can block the line of sight but
  // cannot become a candidate.
  static constexpr int kWallLayer = 6;

  AreaSelectorTest() {
    selector._SelectSourceObject = CreateObject("Hand");
    selector._SelectHeadObject = CreateObject("Head");
    selector.lineCastMask = LayerMask::Of({kWallLayer});
    RecordWithName(selector.SelectedObjectEvent, "chose");
    RecordWithName(selector.NotSelectedObjectEvent, "gave up");
    sphere.Radius = 50;
    sphere.OnlyCollideThisLayers = LayerMask::Of({0});
    // The sphere hands what it finds straight to the selector, so the one call in Look runs both.
    sphere.SelectedColliders.Wire(selector, &KRV_RaycastAreaSelector::Check);
  }

  std::vector<std::string> Look() {
    sphere.SelectRadius({});
    return News();
  }

  KRV_RaycastAreaSelector& selector = Make<KRV_RaycastAreaSelector>();
  KRV_OverlapSphere& sphere = Make<KRV_OverlapSphere>();
};

TEST_F(AreaSelectorTest, KeepsTheBestCandidateAndAnnouncesOnlyChanges) {
  // This box is the nearest and lies dead ahead, but it has no KRV_Selected and must not win.
  AddBox("Not selectable", {0, 0, 3});
  AddSelectable("Left", {-2, 0, 10});
  SceneObject& right = AddSelectable("Right", {2, 0, 10});
  // Left and Right lie equally far to either side. Left is chosen and keeps its place on the
  // second look, so a tie does not make the choice flicker.
  EXPECT_THAT(Look(), ElementsAre("Left selected by Hand", "chose Left"));
  EXPECT_THAT(Look(), IsEmpty());

  // Now Right is closer to the middle and takes over. The old choice is let go before the new one
  // is told.
  right.SetPosition({1, 0, 10});
  EXPECT_THAT(Look(),
              ElementsAre("Left dropped by Hand", "gave up Left", "Right selected by Hand", "chose Right"));
  // The boxes are out of reach now. An empty find still has to arrive at the selector, or the old
  // choice would stay.
  sphere.Radius = 1;
  EXPECT_THAT(Look(), ElementsAre("Right dropped by Hand", "gave up Right"));
  EXPECT_FALSE(selector.SelectedObject);
}

TEST_F(AreaSelectorTest, EachConditionAloneRulesACandidateOut) {
  AddSelectable("Target", {0, 0, 10});
  SceneObject& wall = AddBox("Wall", {0, 9, 5});
  wall.layer = kWallLayer;
  // Each row breaks one condition when on and restores it when off. The off values stay in force
  // for the rows below, so the head remains turned by 24 degrees, still within the allowed angle.
  const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
      {"wall",
       [&](bool on) {
         wall.SetPosition({0, on ? 0 : 9, 5});
       }},
      {"angle",
       [&](bool on) {
         selector._SelectHeadObject->SetEuler({0, on ? 26 : 24, 0});
       }},
      {"behind the source",
       [&](bool on) {
         selector._SelectSourceObject->SetPosition({0, 0, on ? 11 : 0});
       }},
      {"distance", [&](bool on) { selector.MaxDistance = on ? 10 : 30; }},
      {"threshold", [&](bool on) { selector.threshold = on ? 1 : 0.97f; }},
      {"switch", [&](bool on) { selector.DisableComponent = on; }},
  };
  for (const auto& [name, set] : obstacles) {
    // Going on and then off also proves that the obstacle was the cause, because the target is
    // chosen again once it is gone.
    for (const bool on : {true, false}) {
      set(on);
      Look();
      EXPECT_EQ(!selector.SelectedObject, on) << name;
    }
  }
}

TEST_F(InteractionTest, AHandleReadsAsClampedAxes) {
  auto& handle = Make<KRV_InputController>();
  handle.X = handle.Z = handle.XYZ = true;
  handle.MaxMinX = handle.MaxMinZ = {-2, 2};
  std::vector<float> axes;
  Vec3 all;
  for (auto* axis : {&handle.XInput, &handle.YInput, &handle.ZInput}) {
    axis->Add(*this, [&](float value) { axes.push_back(value); });
  }
  handle.XYZInput.Add(*this, [&](Vec3 value) { all = value; });

  handle.Object().SetLocalPosition({3, 0, -1});
  handle.UpdateThis();
  // In a range of -2 to 2, a position of 3 would read 1.5 and is clamped to 1, and -1 reads -0.5.
  // Y is not switched on, so its event is silent and two values arrive.
  EXPECT_THAT(axes, ElementsAre(1, -0.5f));
  EXPECT_EQ(all, Vec3(1, 0, -0.5f)) << "an axis without a range is centred";
}

TEST_F(InteractionTest, EachKindOfBlastPicksItsOwnBodies) {
  RigidBody& plain = AddCrate("Plain", {2, 0, 0});
  RigidBody& tagged = AddCrate("Tagged", {-2, 0, 0});
  tagged.Object().tag = "Barrel";
  // This body has its collider on a child, and none of the three blasts is expected to lift it.
  RigidBody& nested = CreateObject("Collider on a child").Add<RigidBody>();
  nested.Object().AddChild("Child").Add<BoxCollider>();
  auto& blast = Make<KRV_AddExplosionForce>();
  blast.SetRadius(4);
  blast.SetPower(20);
  blast.TagSelection = "Barrel";
  // The empty entry has to be skipped without stopping the rest.
  blast.colliders = {nullptr, plain.Object().Get<Collider>()};

  const auto lifted = [&](void (KRV_AddExplosionForce::*operation)(Ref<SceneObject>)) {
    const std::array bodies{&plain, &tagged, &nested};
    for (RigidBody* body : bodies) {
      // Gravity is off and all speed is cleared, so an upward speed measured afterwards comes from
      // this blast and not from an earlier one.
      body->useGravity = false;
      body->SetVelocity({});
    }
    (blast.*operation)(blast.Object());
    RunSeconds(0.1f);
    for (RigidBody* body : bodies) {
      if (body->Velocity().y > 0.1f) journal.push_back(body->Object().name);
    }
    return News();
  };
  EXPECT_THAT(lifted(&KRV_AddExplosionForce::AddExplosionForce), ElementsAre("Plain", "Tagged"));
  EXPECT_THAT(lifted(&KRV_AddExplosionForce::AddExplosionForceOnlyTag), ElementsAre("Tagged"));
  EXPECT_THAT(lifted(&KRV_AddExplosionForce::AddExplosionForceOnlyTheseColliders), ElementsAre("Plain"));
}

TEST_F(InteractionTest, APushWaitsForItsObjectAndEachFreezeReplacesTheLast) {
  SceneObject& holder = CreateObject("Holder");
  RigidBody& crate = AddCrate("Crate", {});
  crate.Object().SetParent(&holder);
  auto& control = Make<KRV_RigidbodyControl>();
  // No body has been chosen yet, and asking for a change then throws instead of passing quietly.
  EXPECT_ANY_THROW(control.SetGravity(false));
  control.SetCurrentRigidbody(holder);
  control.SetGravity(false);
  control.FreezeRotate();
  control.FreezePositionCoordinate(1);
  control.FreezePositionCoordinate(3);
  // Three freezes were asked for and one axis is left: rotation and the first position are gone,
  // since each call starts from nothing.
  EXPECT_EQ(crate.frozen, (FrozenAxes{.position = {false, true, false}}));

  auto& push = Make<KRV_AddForce>();
  push.SetRigidbody(crate);
  push.SetSpeed(50);
  push.SetDirection({1, 1, 0});
  // A body alone is not enough. This push comes before the object is set and adds nothing, or the
  // speed along X would end at 2.
  push.AddForceThis();
  push.SetObject(holder);
  push.AddForceThis();
  push.AddForceWithDirection({0, 0, 2});
  RunSeconds(0.1f);
  // The direction also points up, but Y is still frozen, so that part is lost. Gravity was
  // switched off above, so the other speeds hold.
  EXPECT_THAT(crate.Velocity(), IsNear({1, 0, 2}));
}

TEST_F(InteractionTest, CollisionsAreReportedUnlessBlockedSilencedOrIgnored) {
  SceneObject& ground = AddGround();
  auto& reporter = ground.Add<KRV_Collision>();
  reporter.Policy = PolicyAgainst("Friend");
  RecordWithName(reporter.CollisionEnter, "enter");
  RecordWithName(reporter.CollisionExit, "exit");
  int stays = 0;
  reporter.CollisionStay.Add(*this, [&] { ++stays; });
  reporter.SentDamageAI.Add(*this, [&](Ref<SceneObject> other, Quat rotation, Vec3 point, Vec3 normal) {
    journal.push_back("damage " + other->name);
    // The rotation looks into the surface, so its backward direction is the normal.
    EXPECT_THAT(rotation * -kForward, IsNear(normal));
    EXPECT_NEAR(point.y, 0, 0.05f);
  });
  RigidBody& crate = AddCrate("Crate", {0, 0.6f, 0});
  AddCrate("Friend", {3, 0.6f, 0}).Object().tag = "Friend";
  SceneObject& ghost = AddCrate("Ghost", {6, 0.6f, 0}).Object();
  Make<KRV_CollisionIgnore>([&](KRV_CollisionIgnore& ignore) {
    ignore.Source = {ghost};
    ignore.Target = {ground};
  });

  RunSeconds(1);
  // The ground ignores this crate alone, so it falls through while the others come to rest.
  EXPECT_LT(ghost.Position().y, -2);
  EXPECT_GT(stays, 30);
  crate.SetVelocity(kUp * 3.f);
  RunSeconds(0.2f);
  // The crate is in the air now. Silencing the reporter before it lands keeps its second landing
  // out of the journal.
  reporter.DisableEnableComponent(true);
  RunSeconds(1);
  EXPECT_THAT(journal, ElementsAre("enter Crate", "damage Crate", "exit Crate"));
}

TEST_F(InteractionTest, TriggerReportersFilterByPolicyOrTag) {
  SceneObject& zone = AddBox("Zone", {});
  zone.Get<Collider>().isTrigger = true;
  auto& byPolicy = zone.Add<KRV_Trigger>();
  auto& byTag = zone.Add<KRV_TriggerTag>();
  auto& staying = zone.Add<KRV_TriggerStay>();
  byTag.Tag = "Player";
  RecordWithName(byPolicy.TriggerEnter, "in");
  RecordWithName(byPolicy.TriggerExit, "out");
  Record(byTag.TriggerEnter, "tag in");
  Record(byTag.TriggerExit, "tag out");
  Record(staying.TriggerStay, "stay");

  // A kinematic body goes where it is put, so the test alone decides when it is inside.
  SceneObject& visitor = AddCrate("Visitor", {5, 0, 0}, BodyKind::Kinematic).Object();
  const auto visit = [&] {
    visitor.SetPosition({});
    RunSeconds(0.1f);
    visitor.SetPosition({5, 0, 0});
    RunSeconds(0.1f);
    // Staying is reported over and over, and how often depends on the steps. Neighbouring repeats
    // are folded into one, so the list can be compared exactly.
    journal.erase(std::unique(journal.begin(), journal.end()), journal.end());
    return News();
  };
  // The visitor has no tag yet, so the reporter that asks for "Player" keeps quiet.
  EXPECT_THAT(visit(), ElementsAre("in Visitor", "stay", "out Visitor"));
  visitor.tag = "Player";
  byPolicy.Policy = staying.Policy = PolicyAgainst("Player");
  // The same tag now works both ways: the policy silences two of the reporters, and the third
  // answers because of it.
  EXPECT_THAT(visit(), ElementsAre("tag in", "tag out"));
}

}  // namespace

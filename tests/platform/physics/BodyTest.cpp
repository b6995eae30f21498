/*
 * Drops, pushes, hinges and destroys bodies in a running simulation, then compares where they end
 * up and which callbacks came. A test builds its objects through the fixture, lets time pass with
 * RunSeconds, RunFrames or RunUntil, and reads the bodies back. A listener component turns
 * callbacks into short strings, so one list comparison checks both the events and their order. The
 * expected numbers rest on physics steps of 0.02 s, fifty a second, against sixty frames a second.
 */
#include "platform/physics/BodyJoint.h"
#include "platform/physics/Listeners.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "tests/support/PhysicsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries name the object holding the other collider, which may be a child of the moving body.
// Triggers and collisions share the stays counter, and contact keeps just the latest hit.
struct Witness : Component, TriggerListener, CollisionListener, JointListener {
  void OnTriggerEnter(Collider& other) override { news.push_back("in " + other.Object().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { news.push_back("out " + other.Object().name); }
  void OnCollisionEnter(const Collision& collision) override {
    news.push_back("hit " + collision.other.Object().name);
    contact = collision.contacts.at(0);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override {
    news.push_back("left " + collision.other.Object().name);
  }
  void OnJointBreak(float force) override { breaks.push_back(force); }

  std::vector<std::string> news;
  int stays = 0;
  ContactPoint contact;
  std::vector<float> breaks;
};

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ACrateFallsLandsRestsAndFallsAgainWhenTheGroundGoes) {
  SceneObject& ground = AddGround();
  RigidBody& crate = AddCrate("Crate", {0, 3, 0});
  auto& onCrate = crate.Object().Add<Witness>();
  auto& onGround = ground.Add<Witness>();

  RunSeconds(0.5f);
  EXPECT_NEAR(crate.Velocity().y, Physics::kGravity / 2, 0.21f);
  ASSERT_TRUE(RunUntil([&] { return crate.IsResting(); }));
  EXPECT_THAT(crate.Object().Position(), IsNear(Vec3{0, 0.5f, 0}, 0.03f));
  // A normal points from the other collider towards the listener, so the two sides of one contact
  // see opposite signs.
  EXPECT_THAT(onCrate.contact.normal, IsNear(kUp));
  EXPECT_THAT(onGround.contact.normal, IsNear(-kUp));
  EXPECT_NEAR(onCrate.contact.point.y, 0, 0.1f);
  // Drops the calls counted while landing. One second of rest is 1 / 0.02 = 50 steps, so a resting
  // body must go on reporting its contact.
  onCrate.stays = 0;
  RunSeconds(1);
  EXPECT_NEAR(onCrate.stays, 50, 1);

  ground.SetActive(false);
  RunSeconds(1);
  EXPECT_LT(crate.Object().Position().y, -3);
  EXPECT_THAT(onCrate.news, ElementsAre("hit Ground", "left Ground"));
}

TEST_F(BodyTest, ForcesActForOneStepAndOnlyOnFreeAxesOfFreeBodies) {
  const struct {
    const char* name;
    std::function<void(RigidBody&)> act;
    Vec3 velocity;
    Vec3 spin;
  } cases[] = {
      {"force",
       [](RigidBody& b) {
         b.AddForce({100, 0, 0});
       },
       {1, 0, 0},
       {}},
      {"off centre",
       [](RigidBody& b) {
         // The torque is (-0.5, 0, 0) x (0, 0, 100) = (0, 50, 0). A unit cube of mass 2 has
         // inertia 1/3, so one step gives 50 * 0.02 * 3 = 3 rad/s.
         b.AddForceAt({0, 0, 100}, {-0.5f, 0, 0});
       },
       {0, 0, 1},
       {0, 3, 0}},
      {"wild torque",
       [](RigidBody& b) {
         // Without a cap one step would give 20000 * 0.02 * 3 = 1200 rad/s; spin is held to 7.
         b.AddTorque({0, 20000, 0});
       },
       {},
       {0, 7, 0}},
      {"blast",
       [](RigidBody& b) {
         // At 4 of 8 metres half the force is left: 500 * 0.02 / 2 = 5 m/s. The lift of 3 tilts
         // the push to (4, 3, 0) / 5, hence (4, 3, 0).
         b.AddExplosionForce(1000, {-4, 0, 0}, 8, 3);
       },
       {4, 3, 0},
       {}},
      {"distant blast",
       [](RigidBody& b) {
         b.AddExplosionForce(1000, {-9, 0, 0}, 8, 3);
       },
       {},
       {}},
      {"not a number",
       [](RigidBody& b) {
         b.SetVelocity({NAN, 0, 0});
       },
       {},
       {}},
      {"frozen",
       [](RigidBody& b) {
         b.frozen = {.position = {true, false, false}, .rotation = glm::bvec3{true}};
         b.AddForceAt({100, 100, 0}, {0, 0, 1});
       },
       {0, 1, 0},
       {}},
      {"kinematic",
       [](RigidBody& b) {
         b.SetKinematic(true);
         // A force given to a kinematic body is dropped, not saved until the body is free again.
         b.AddForce({100, 0, 0});
         b.SetKinematic(false);
       },
       {},
       {}},
  };
  for (const auto& push : cases) {
    SCOPED_TRACE(push.name);
    Relaunch();
    RigidBody& crate = AddCrate("Crate", {});
    crate.mass = 2;
    crate.useGravity = false;
    crate.angularDrag = 0;
    push.act(crate);
    // Ten steps pass, so a force that outlived its first step would show up as a multiple of the
    // expected speed.
    RunSeconds(0.2f);
    EXPECT_THAT(crate.Velocity(), IsNear(push.velocity, 0.02f));
    EXPECT_THAT(crate.AngularVelocity(), IsNear(push.spin, 0.05f));
  }
}

TEST_F(BodyTest, AFreeBodyMovesEvenlyRidesWithItsParentAndGoesWhereItIsPut) {
  SceneObject& horse = CreateObject("Horse");
  RigidBody& crate = AddCrate("Crate", {});
  SceneObject& object = crate.Object();
  object.SetParent(&horse);
  crate.useGravity = false;
  crate.SetVelocity({6, 0, 0});
  RunFrames(3);

  // With more frames than steps, some frames contain no step. The object must still advance 6 / 60
  // = 0.1 m in each, besides the parent's metre, so its position cannot simply be that of the last
  // step.
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = object.Position();
    horse.MoveBy(kForward);
    RunFrames();
    ASSERT_THAT(object.Position() - before, IsNear({6 * kFrame, 0, 1}));
  }
  object.SetPosition({0, 20, 0});
  RunSeconds(1);
  EXPECT_THAT(object.Position(), IsNear(Vec3{6, 20, 0}, 0.25f));
}

TEST_F(BodyTest, AHatFallsThroughTheGroundOnlyWhileItsColliderIsOffAndMayShrinkToNothing) {
  AddGround();
  SceneObject& hat = CreateObject("Hat");
  hat.SetPosition({0, 2, 0});
  auto& brim = hat.AddChild("Brim", {0, 0.1f, 0}).Add<BoxCollider>(Vec3{0.4f, 0.1f, 0.4f});
  brim.SetEnabled(false);
  hat.Add<RigidBody>().AddForce(kUp * 200.f);
  RigidBody& ghost = CreateObject("Without collider").Add<RigidBody>();

  RunSeconds(0.5f);
  // The body was added while its one collider, on a child object, was off. It has to take the
  // shape up in mid-air, or the hat would not land.
  brim.SetEnabled(true);
  RunSeconds(2);
  EXPECT_NEAR(brim.WorldBounds().min.y, 0, 0.02f);
  EXPECT_LT(ghost.Object().Position().y, -20);

  // The last pass sets the scale to exactly 0, where the box has no volume, and the hat must still
  // keep a usable position.
  for (int left = 30; left >= 0; --left) {
    hat.SetLocalScale(left / 30.f);
    RunFrames();
  }
  RunSeconds(0.5f);
  EXPECT_THAT(hat.Position(), IsNear(Vec3{0}, 0.5f));
}

TEST_F(BodyTest, AThrownStickStopsAtAMeshButPassesWhatItIgnores) {
  SceneObject& wall = CreateObject("Wall");
  wall.Add<MeshCollider>(MakeMesh({{{-5, -5, 6}}, {{0, 5, 6}}, {{5, -5, 6}}}, {0, 1, 2}));
  SceneObject& thrower = AddBox("Thrower", {0, 0, 2});
  SceneObject& stick = CreateObject("Stick");
  stick.Add<CapsuleCollider>(0.05f, 0.3f).Ignore(thrower.Get<Collider>());
  auto& witness = stick.Add<Witness>();
  auto& body = stick.Add<RigidBody>();
  body.useGravity = false;
  // A step covers 18 * 0.02 = 0.36 m, more than the stick's thickness of 0.1, so looking for
  // overlaps only where steps end could miss the wall.
  body.SetVelocity({0, 0, 18});

  RunSeconds(0.6f);
  EXPECT_NEAR(stick.Position().z, 5.8f, 0.2f);
  EXPECT_EQ(witness.news.at(0), "hit Wall");
}

TEST_F(BodyTest, ATriggerTellsBothSidesOfBodiesOnly) {
  SceneObject& zone = AddBox("Zone", {}, Vec3{2});
  zone.Get<Collider>().isTrigger = true;
  auto& onZone = zone.Add<Witness>();
  AddBox("Scenery", {});
  SceneObject& player = CreateObject("Player");
  player.AddChild("Capsule").Add<CapsuleCollider>(0.3f, 1.8f);
  player.Add<RigidBody>(BodyKind::Kinematic);
  auto& onPlayer = player.Add<Witness>();

  // The zone's edge is at 1, so the capsule's axis is 0.25 * sqrt(2) = 0.354 away, beyond its
  // radius of 0.3, while the bounds overlap from 0.95 to 1.
  player.SetPosition({1.25f, 0, 1.25f});
  RunSeconds(0.1f);
  EXPECT_THAT(onZone.news, IsEmpty()) << "only the boxes around them overlap";
  player.SetPosition({1.25f, 0, 0});
  RunSeconds(0.2f);
  player.SetPosition({2, 0, 0});
  RunSeconds(0.1f);
  EXPECT_THAT(onZone.news, ElementsAre("in Capsule", "out Capsule"));
  EXPECT_THAT(onPlayer.news, ElementsAre("in Zone", "out Zone"));
  // Of the ten steps in 0.2 s the first is the enter and the other nine are stays.
  EXPECT_NEAR(onZone.stays, 9, 1);

  player.SetPosition({});
  RunSeconds(0.1f);
  // Destroying a body inside the zone sends no exit, so the enter remains the last entry.
  Destroy(player);
  RunSeconds(0.1f);
  EXPECT_EQ(onZone.news.back(), "in Capsule");
}

TEST_F(BodyTest, AHingeSwingsToItsLimitAndIsCarriedByAKinematicPost) {
  RigidBody& post = AddCrate("Post", {0, 5, 0}, BodyKind::Kinematic);
  SceneObject& arm = AddCrate("Arm", {0, 5, 1}).Object();
  auto& hinge = arm.Add<BodyJoint>();
  // The anchor is in the arm's own space: one metre behind (0, 5, 1) is the post's centre. Limits
  // of 0 to 0 lock the other two axes.
  hinge.anchor = -kForward;
  hinge.minAngles = {-10, 0, 0};
  hinge.maxAngles = {40, 0, 0};
  hinge.Connect(post);

  RunSeconds(2);
  EXPECT_NEAR(arm.Euler().x, 40, 2);
  for (int frame = 0; frame < 60; ++frame) {
    post.Object().MoveBy(kRight * kFrame);
    RunFrames();
  }
  RunSeconds(0.5f);
  EXPECT_THAT(arm.PointToWorld(hinge.anchor), IsNear(Vec3{1, 5, 0}, 0.03f));
}

TEST_F(BodyTest, AJointHoldsItsLoadAndBreaksOnceUnderAGreaterOne) {
  RigidBody& sign = AddCrate("Sign", {0, 5, 0});
  // Held by Ref because breaking destroys the joint. With no Connect call it fastens the sign to
  // the world.
  Ref<BodyJoint> nail = sign.Object().Add<BodyJoint>();
  nail->breakForce = 100;
  auto& witness = sign.Object().Add<Witness>();

  RunSeconds(3);
  EXPECT_THAT(sign.Object().Position(), IsNear(Vec3{0, 5, 0}, 0.02f));
  sign.AddForce({0, -150, 0});
  RunSeconds(1);
  EXPECT_THAT(witness.breaks, ElementsAre(testing::FloatNear(100, 1)));
  EXPECT_FALSE(nail);
  EXPECT_LT(sign.Object().Position().y, 1);
}

}  // namespace

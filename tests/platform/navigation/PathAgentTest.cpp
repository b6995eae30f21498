/*
 * Walks agents through small scenes and checks the route, the speed and the place of arrival.
 * AddStreet lays ground and a navigation mesh, and boxes added after it still shape the route.
 * SetDestination or Follow then sets the agent going, and frames have to run for it to move. Some
 * tests leave the mesh out on purpose: the agent then goes straight to its destination, which
 * makes speed and arrival easy to predict.
 */
#include "platform/navigation/PathAgent.h"

#include "platform/navigation/NavigationMesh.h"
#include "tests/support/PhysicsTest.h"

namespace {

class PathAgentTest : public PhysicsTest {
 protected:
  static void AddStreet() {
    AddGround();
    CreateObject("Navigation").Add<NavigationMesh>(Bounds{{-12, -1, -12}, {12, 8, 12}});
  }

  static PathAgent& AddAgent(Vec3 position) {
    SceneObject& walker = CreateObject("Walker");
    walker.SetPosition(position);
    walker.Add<CapsuleCollider>(0.4f, 1.8f, kUp);
    return walker.Add<PathAgent>();
  }

  // The places that it passed, one for each frame.
  std::vector<Vec3> WalkTo(PathAgent& agent, Vec3 destination) {
    agent.SetDestination(destination);
    std::vector<Vec3> trail;
    // The extra half second lets the agent come to a full stop, so callers can check its final
    // place and velocity. Those frames are not in the trail.
    EXPECT_TRUE(RunUntil([&] {
      trail.push_back(agent.Object().Position());
      return agent.ReachedDestination();
    }));
    RunSeconds(0.5f);
    return trail;
  }
};

TEST_F(PathAgentTest, WalksAroundAWallToASeatCloseBehindIt) {
  AddStreet();
  const Bounds wall = AddBox("Wall", {0, 0.5f, 0}, {8, 1, 0.1f}).Get<Collider>().WorldBounds();
  // The trigger and the kinematic figure both span the whole street. If either counted as an
  // obstacle, there would be no way through.
  AddBox("Trigger", {0, 1, -3}, {24, 2, 1}).Get<Collider>().isTrigger = true;
  AddBox("Another figure", {0, 1, -2}, {24, 2, 1}).Add<RigidBody>(BodyKind::Kinematic);
  PathAgent& agent = AddAgent({1, 0, -6});
  // The wall's face is at z = 0.05, so the seat leaves exactly the capsule's radius of 0.4.
  const Vec3 seat{0, 0, 0.45f};

  const std::vector<Vec3> trail = WalkTo(agent, seat);
  for (size_t i = 1; i < trail.size(); ++i) {
    // Clamping the place to the wall's bounds gives the wall's nearest point, so this is the
    // distance kept from it. The next checks see that it does not climb the wall or outrun its top
    // speed.
    ASSERT_GT(glm::distance(trail[i], glm::clamp(trail[i], wall.min, wall.max)), 0.2f);
    ASSERT_NEAR(trail[i].y, 0, 1e-3f);
    ASSERT_LE(glm::distance(trail[i - 1], trail[i]), agent.maxSpeed * kFrame + 1e-4f);
  }
  EXPECT_THAT(agent.Object().Position(), IsNear(seat));
  // From x = 1 the end at x = 4 is the nearer one, so the last stretch runs towards negative x.
  EXPECT_LT(agent.Object().Forward().x, -0.5f) << "it came round the nearer end";
  EXPECT_EQ(agent.Velocity(), Vec3{0});
}

TEST_F(PathAgentTest, CrossesOpenGroundInAStraightLine) {
  AddStreet();
  PathAgent& agent = AddAgent({-10, 0, -9});
  for (const Vec3& destination : {Vec3{10, 0, 3}, {-7, 0, 10}, {-4, 0, -10}, {-4, 0, 8}}) {
    const Vec3 start = agent.Object().Position();
    for (const Vec3& place : WalkTo(agent, destination)) {
      // The length of the cross product with a unit direction is the distance from the straight
      // line.
      ASSERT_LT(glm::length(glm::cross(place - start, Normalized(destination - start))), 0.01f);
    }
  }
}

TEST_F(PathAgentTest, ClimbsARampOntoAPorch) {
  AddStreet();
  AddBox("Porch", {0, 1, 7}, {6, 2, 4});
  // Tilted by 22 degrees, the ramp's upper side rises from the ground near z = 0 to the porch
  // floor at 2. The agent starts beside the porch and has to walk round to the ramp's foot.
  AddBox("Ramp", {0, 0.9f, 2.6f}, {3, 0.2f, 5.4f}).SetEuler({-22, 0, 0});
  PathAgent& agent = AddAgent({6, 0, 7});

  WalkTo(agent, {0, 2, 7});
  EXPECT_THAT(agent.Object().Position(), IsNear({0, 2, 7}));
}

TEST_F(PathAgentTest, EndsAsNearAsItCanToWhatCannotBeReached) {
  AddStreet();
  AddBox("Bank", {0, 3, 0}, {4, 6, 4});
  PathAgent& agent = AddAgent({0, 0, -8});

  WalkTo(agent, {0, 0, -1.8f});
  // The bank's face is at -2 and the body needs 0.4 of room, so the agent stops a little before
  // -2.4. The second destination lies beyond the mesh, which ends at 12.
  EXPECT_THAT(agent.Object().Position(), IsNear(Vec3{0, 0, -2.6f}, 0.35f));
  WalkTo(agent, {40, 0, -8});
  EXPECT_THAT(agent.Object().Position(), IsNear(Vec3{11.5f, 0, -8}, 0.35f));
}

TEST_F(PathAgentTest, TheNearestPointLiesOnOpenGroundWithinTheRadius) {
  // Without a navigation mesh there is no nearest point, whatever the radius.
  EXPECT_FALSE(NavigationMesh::NearestPoint({}, 100));
  AddStreet();
  AddBox("Bank", {0, 3, 0}, {6, 6, 6});

  EXPECT_THAT(NavigationMesh::NearestPoint({8, 1, 8}, 2).value(), IsNear({8, 0, 8}));
  // The point is inside the bank, whose side is at 3. Open ground with room for a body begins near
  // 3.6, within the radius of 2.
  EXPECT_THAT(NavigationMesh::NearestPoint({2.5f, 0, 0}, 2).value(), IsNear(Vec3{3.6f, 0, 0}, 0.3f));
  // The nearest side is 3 away, more than the radius. The last point fails by height alone, 2.2
  // above the ground.
  EXPECT_FALSE(NavigationMesh::NearestPoint({0, 0, 0}, 2)) << "there is no room inside a solid";
  EXPECT_FALSE(NavigationMesh::NearestPoint({8, 2.2f, 8}, 2));
}

TEST_F(PathAgentTest, ObeysItsSwitchesOnTheWay) {
  PathAgent& agent = AddAgent({});
  agent.turnsObject = false;
  agent.SetDestination({30, 0, 0});
  RunSeconds(1);
  EXPECT_THAT(agent.Velocity(), IsNear({3.5f, 0, 0}));
  EXPECT_THAT(agent.DesiredVelocity(), IsNear({3.5f, 0, 0}));
  EXPECT_NEAR(agent.RemainingDistance(), 30 - agent.Object().Position().x, 1e-3f);
  EXPECT_THAT(agent.Object().Forward(), IsNear(kForward));

  agent.maxSpeed = 0.35f;
  RunFrames();
  EXPECT_THAT(agent.Velocity(), IsNear({0.35f, 0, 0}));
  agent.stopped = true;
  RunSeconds(0.5f);
  EXPECT_EQ(agent.Velocity(), Vec3{0});

  agent.stopped = false;
  agent.SetEnabled(false);
  // A switched-off agent must leave its object where it is put. It keeps its destination, though,
  // and covers the last metre at 0.35 a second, in about 3 s, once it is switched on.
  agent.Object().SetPosition({30, 0, 1});
  RunSeconds(1);
  EXPECT_THAT(agent.Object().Position(), IsNear({30, 0, 1}));
  agent.SetEnabled(true);
  RunSeconds(5);
  EXPECT_THAT(agent.Object().Position(), IsNear({30, 0, 0}));
}

TEST_F(PathAgentTest, FollowsATargetAndSetsOffAnewAfterATeleport) {
  AddStreet();
  PathAgent& agent = AddAgent({});
  SceneObject& target = CreateObject("Target");
  agent.Follow(target);
  RunFrames();
  EXPECT_TRUE(agent.ReachedDestination());

  target.SetPosition({4, 0, 0});
  // The teleport drops the old arrival at once. The way to the target is then about 8.9 long, some
  // 2.6 s at full speed.
  agent.Teleport({-4, 0, 4});
  EXPECT_FALSE(agent.ReachedEndOfPath());
  RunSeconds(4);
  EXPECT_THAT(agent.Object().Position(), IsNear({4, 0, 0}));
}

TEST_F(PathAgentTest, APathIsPendingAfterANewDestinationAndTwiceASecondWithoutUndoingAnArrival) {
  PathAgent& agent = AddAgent({});
  WalkTo(agent, kRight);
  int pendingFrames = 0;
  for (int frame = 0; frame < 122; ++frame) {
    // Naming the same place again must not count as a new destination, or a path would be pending
    // in nearly every frame instead of four.
    agent.SetDestination(kRight);
    pendingFrames += agent.PathPending();
    ASSERT_TRUE(agent.ReachedDestination());
    RunFrames();
  }
  EXPECT_EQ(pendingFrames, 4);

  // A different place makes a path pending and ends the arrival at once, before a frame has run.
  agent.SetDestination(kForward);
  EXPECT_TRUE(agent.PathPending());
  EXPECT_FALSE(agent.ReachedDestination());
}

}  // namespace

/*
 * Checks which virtual camera leads and how the director's view moves from one to the next.
 * VirtualCamera objects only offer a place, a priority and a field of view; the director follows
 * the leading one each frame and blends for one second when it changes. The tests therefore read
 * the result from the director's object and its Camera after running frames. Impulses from a
 * FeedbackPlayer are laid over that view, and the spline test stands alone.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraDirector.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/Spline.h"
#include "platform/render/Camera.h"
#include "tests/support/RuntimeTest.h"

namespace {

class VirtualCameraTest : public RuntimeTest {
 protected:
  VirtualCamera& CameraAt(float x, int priority, float fieldOfView = 60) {
    SceneObject& object = CreateObject("View");
    object.SetPosition({x, 0, 0});
    return object.Add<VirtualCamera>(priority, fieldOfView);
  }

  float ViewX() const { return director.Object().Position().x; }
  // The angle in degrees from straight ahead. A roll about the line of sight does not show in it.
  float ViewTurn() const { return AngleBetween(director.Object().Forward(), kForward); }

  CameraDirector& director = Make<CameraDirector>([](CameraDirector& it) { it.defaultBlendSeconds = 1; });
  Camera& camera = director.Object().Add<Camera>();
};

TEST_F(VirtualCameraTest, TheHighestPriorityLeadsAndTheLatestWinsATie) {
  VirtualCamera& first = CameraAt(1, 20);
  VirtualCamera& low = CameraAt(2, 10);
  RunFrames();
  EXPECT_EQ(ViewX(), 1);
  VirtualCamera& latest = CameraAt(3, 20);
  EXPECT_EQ(VirtualCamera::Leading(), &latest);
  // Leading answers at once, without a frame: an inactive camera drops out, and a changed priority
  // counts immediately.
  latest.Object().SetActive(false);
  EXPECT_EQ(VirtualCamera::Leading(), &first);
  low.priority = 500;
  EXPECT_EQ(VirtualCamera::Leading(), &low);
}

TEST_F(VirtualCameraTest, ABlendThatIsCutShortTurnsBackWithoutAJump) {
  CameraAt(0, 10);
  RunFrames();
  VirtualCamera& aim = CameraAt(10, 20, 20);
  RunSeconds(0.5f);
  // Half way through the blend, x lies between 0 and 10, and the field of view between 60 and 20.
  EXPECT_NEAR(ViewX(), 5, 0.3f);
  EXPECT_NEAR(camera.fieldOfView, 40, 1);
  Destroy(aim.Object());
  RunFrames(3);
  // The way back starts from where the view is now, so it is still near 5 after three frames.
  EXPECT_NEAR(ViewX(), 5, 0.6f);
  RunSeconds(1);
  EXPECT_EQ(ViewX(), 0);
}

// As over a shoulder and then through the sights: what both centre on stays in the middle of the screen.
TEST_F(VirtualCameraTest, ABlendBetweenViewsOfOnePointKeepsItInTheMiddle) {
  const Vec3 point{0.3f, 1.4f, 10};
  VirtualCamera& shoulder = CameraAt(0.6f, 10);
  shoulder.Object().SetPosition({0.6f, 2.1f, -4});
  shoulder.Object().LookAt(point);
  RunFrames();
  VirtualCamera& sights = CameraAt(0, 20, 40);
  sights.Object().SetPosition({0, 1.6f, 0.3f});
  sights.Object().LookAt(point);
  // How far the point lies from the view's central axis: the part along the line of sight is taken
  // away, and the rest is the miss.
  const auto missed = [&] {
    const SceneObject& view = director.Object();
    const Vec3 toPoint = point - view.Position();
    return glm::length(toPoint - view.Forward() * glm::dot(toPoint, view.Forward()));
  };
  // Eight steps of 0.15 s make 1.2 s, so they cover the whole blend and a little of the time after
  // it.
  for (int step = 0; step < 8; ++step) {
    RunSeconds(0.15f);
    EXPECT_LT(missed(), 0.002f) << "after " << 0.15f * float(step + 1) << " s";
  }
  EXPECT_LT(glm::distance(director.Object().Position(), sights.Object().Position()), 1e-5f);

  // Views of different things blend as they always did, their turn shared out along the way.
  sights.Object().SetRotation(kNoRotation);
  RunFrames();
  shoulder.priority = 30;
  RunSeconds(0.5f);
  EXPECT_GT(missed(), 0.1f);
  // Half way, the view has turned equally far from both cameras.
  EXPECT_NEAR(AngleBetween(director.Object().Rotation(), shoulder.Object().Rotation()),
              AngleBetween(director.Object().Rotation(), kNoRotation), 0.5f);
}

TEST_F(VirtualCameraTest, AKickSettlesByItselfAndASwayLastsUntilStopped) {
  CameraAt(0, 10);
  auto& feedback = Make<FeedbackPlayer>();
  feedback.cameraImpulses = {{CameraImpulse::Shape::Kick, {-2, 0, 0}, 0.2f}};
  feedback.Play();
  RunFrames(3);
  // A negative turn about x raises the view. Two degrees would give 0.035, so the kick must show
  // more than half its strength.
  EXPECT_GT(director.Object().Forward().y, 0.02f);
  RunSeconds(0.3f);
  EXPECT_LT(ViewTurn(), 0.05f);
  EXPECT_FALSE(feedback.IsPlaying());

  feedback.cameraImpulses = {{CameraImpulse::Shape::Sway, Vec3{1}, 0.2f}};
  feedback.Play();
  // The sway goes on long past its 0.2 s, unlike the kick.
  RunSeconds(2.6f);
  EXPECT_GT(ViewTurn(), 0.5f);
  feedback.Stop();
  RunFrames();
  EXPECT_LT(ViewTurn(), 0.05f);
}

TEST_F(VirtualCameraTest, ABSplineKeepsItsEndsAndRoundsItsCorner) {
  auto& path = Make<Spline>();
  path.SetKind(Spline::Kind::BSpline);
  path.SetPoint(0, {0, 0, 0});
  path.SetPoint(1, {6, 0, 6});
  path.SetPoint(2, {12, 0, 0});
  const auto positions = path.Sample(4);
  EXPECT_LT(glm::distance(positions.front(), Vec3{0}), 1e-4f);
  EXPECT_LT(glm::distance(positions.back(), Vec3{12, 0, 0}), 1e-4f);
  // The path keeps its ends but only nears its middle point. There the cubic weights are 1/6, 4/6
  // and 1/6, so the corner's z of 6 becomes 4.
  EXPECT_NEAR(path.At(0.5f).z, 4, 1e-4f);
}

}  // namespace

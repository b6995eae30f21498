/*
 * Checks against worked-out numbers how a camera maps between world and screen, and how particles,
 * trails and the frame pacer keep time. The scene tests make a component, step the runtime by
 * frames and read positions, bounds or active state rather than pixels. The pacer test needs no
 * runtime: it passes in made-up clock times, and each call builds on the beat left by the one
 * before.
 */
#include "platform/render/Camera.h"

#include "platform/host/FramePacer.h"
#include "platform/host/Screen.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Ribbons.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/Random.h"
#include "tests/support/RuntimeTest.h"

namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheDrawnViewAgree) {
  SetScreenSize(400, 800);
  Camera& camera = Make<Camera>();
  camera.fieldOfView = 90;
  camera.Object().SetPosition({1, 2, 3});
  camera.Object().SetEuler({0, 90, 0});

  // Looking along +X, the world's -Z is to the right.
  const Vec3 point{11, 7, 1};
  // Seen from the camera the point is 10 ahead, 5 up and 2 to the right. With 90 degrees the view
  // at depth 10 reaches 10 upwards and, on a screen half as wide as high, 5 sideways. So x = 200 +
  // 2/5 * 200 = 280 and y = 400 + 5/10 * 400 = 600.
  const Vec3 onScreen = camera.WorldToScreen(point);
  EXPECT_LT(glm::distance(onScreen, {280, 600, 10}), 0.01f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen, 10), point), 0.001f);
  EXPECT_LT(glm::distance(camera.RayThrough(onScreen).At(glm::distance(point, {1, 2, 3})), point), 0.001f);
  const Vec4 drawn = camera.WorldView().viewProjection * Vec4{point, 1};
  EXPECT_LT(glm::distance(Vec2{drawn} / drawn.w, {0.4f, 0.5f}), 0.001f);
  // The sign of the depth is what tells a point behind the camera from one in front.
  EXPECT_LT(camera.WorldToScreen({-5, 2, 3}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
  Make<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& tagged = Make<Camera>([](Camera& camera) { camera.Object().tag = "MainCamera"; });
  EXPECT_EQ(Camera::Main(), &tagged);
  tagged.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

using EffectTest = RuntimeTest;

TEST_F(EffectTest, AnUnseenEffectStillReturnsToItsPoolOnTimeAndPlaysAgain) {
  ParticleEmitter& emitter = Make<ParticleEmitter>([](ParticleEmitter& made) {
    made.sprays = {{.burst = 5, .life{0.2f}}, {.perSecond = 10, .life{0.1f, 0.5f}}};
    made.duration = 0.5f;
    made.deactivatesWhenDone = true;
  });
  for (int play = 0; play < 2; ++play) {
    emitter.Object().SetActive(true);
    // Spraying ends at 0.5 s and the longest life is 0.5 s, so the effect is due to end at 1 s,
    // between the checks at 0.9 s and 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(emitter.Object().ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(emitter.Object().ActiveSelf());
  }
}

TEST_F(EffectTest, ParticlesFallAndLeaveTheGamesRandomSourceAlone) {
  // This is a copy, so a single number drawn from the game's source by the emitter would put the
  // two out of step.
  RandomSource untouched = Random();
  ParticleEmitter& emitter = Make<ParticleEmitter>([](ParticleEmitter& made) {
    made.sprays = {{.burst = 3, .life{2}, .direction = kRight, .speed{3}, .fall = 10}};
  });
  RunFrames(61);
  // The burst is one second old: 3 * 1 to the right and 10 * 1 * 1 / 2 = 5 down.
  EXPECT_LT(glm::distance(emitter.WorldBounds().Centre(), {3, -5, 0}), 0.01f);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(EffectTest, ATrailKeepsItsDurationAndDoesNotStreakAcrossAReuse) {
  TrailRenderer& trail = Make<TrailRenderer>([](TrailRenderer& made) {
    // At one unit a frame this leaves 2.5 units of trail, so the tail has to end between two
    // recorded points. Zero width keeps the bounds to the path itself.
    made.duration = 2.5f * kFrame;
    made.startWidth = made.endWidth = 0;
  });
  const auto fly = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      trail.Object().MoveBy(kRight);
      RunFrames();
    }
  };
  fly(10);
  EXPECT_NEAR(trail.WorldBounds().Size().x, 2.5f, 0.01f);

  trail.Object().SetActive(false);
  trail.Object().SetPosition({100, 0, 0});
  trail.Object().SetActive(true);
  // Two frames are fewer than the trail's duration, so a point left from the first flight would
  // still stretch the bounds back to about x = 10.
  fly(2);
  EXPECT_NEAR(trail.WorldBounds().min.x, 101, 0.01f);
}

TEST(FramePacerTest, KeepsItsBeatAndDoesNotHurryAfterAStall) {
  using namespace std::chrono_literals;
  const FramePacer::Clock::time_point start{};
  FramePacer pacer{start};
  EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
  EXPECT_EQ(pacer.NextFrame(start + 27ms, 50), start + 40ms);
  // The beat was due at 60 ms. After the stall it starts again from now instead of catching up, so
  // the next frame at 100 a second is due at 500 + 10 = 510 ms.
  EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
  EXPECT_EQ(pacer.NextFrame(start + 501ms, 100), start + 510ms);
  // A rate of -1 still has to give a wait, and a longer one than the 10 ms of the call before.
  EXPECT_GT(pacer.NextFrame(start + 511ms, -1), start + 520ms);
}

}  // namespace

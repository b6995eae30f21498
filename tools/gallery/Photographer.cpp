/*
 * Runs an exhibit on a fixed step and turns each of its moments into one or more pictures.
 * Photograph builds the stand, lets a frame pass, then adds a camera and a sun only where the
 * exhibit brought none. With its own camera it settles the focus once, then has Frame place the
 * camera for each view before Shoot takes the picture. An exhibit with a camera of its own gets
 * one picture for each moment, and its views, focus and ground go unused.
 */
#include "tools/gallery/Photographer.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/Stage.h"
#include "platform/scene/Find.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kFrame = 1.f / 60;
// Height over width: a portrait 432 wide is 960 high.
constexpr float kPortraitShape = 960.f / 432;

// Disabled renderers don't count. With nothing to measure, a box around kUp stands in, so that
// Frame still has a size to back away from.
Bounds BoundsOf(SceneObject& stand) {
  Bounds bounds;
  for (Renderer* renderer : stand.FindAllInChildren<Renderer>()) {
    if (renderer->Enabled()) bounds.Include(renderer->WorldBounds());
  }
  return bounds.IsEmpty() ? Bounds::Around(kUp, Vec3{2}) : bounds;
}

// The two triangles share the diagonal from corner 0 to corner 2. Changing the order of the
// corners would change the way they face.
void LayGround(float height) {
  constexpr float kReach = 400;
  std::vector<Vertex> corners;
  for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
    corners.push_back(
        {.position{corner.x * kReach, height, corner.y * kReach}, .color = Color::Hex(0xE3B778)});
  }
  CreateObject("Ground").Add<MeshRenderer>(MakeMesh(corners, {0, 1, 2, 0, 2, 3})).castsShadow = false;
}

// Backs off along the view until every corner of the focus is in the picture.
void Frame(Camera& camera, const Bounds& focus, Vec3 angles) {
  const Quat rotation = FromEuler(angles);
  // How far the view spreads to each side per unit of depth. The field of view is the vertical
  // one; at 60 degrees y is 0.577, and in a 432 by 960 picture x is 0.45 of that, 0.26.
  const Vec2 slope = camera.PixelSize() / camera.PixelSize().y * std::tan(Radians(camera.fieldOfView / 2));
  float distance = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the corner: 5 is 101 in binary and gives (0.5, -0.5, 0.5).
    const Vec3 side = Vec3{corner & 1, (corner >> 1) & 1, corner >> 2} - 0.5f;
    const Vec3 seen = glm::conjugate(rotation) * (focus.Size() * side);
    // From a distance d a corner lies at depth d + z, and it is in the picture while |x| <= slope
    // * (d + z). Solved for d, that is |x| / slope - z: with x 1, z -0.5 and slope 0.5 it asks for
    // 2.5. The largest demand of all corners wins.
    distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
  }
  camera.nearDistance = distance / 20;
  camera.Object().SetRotation(rotation);
  camera.Object().SetPosition(focus.Centre() - rotation * kForward * distance);
}

std::vector<Vec3> ViewsOf(const Exhibit& exhibit, const ShootOptions& options) {
  if (!options.around) return exhibit.views;
  std::vector<Vec3> views;
  // Only the first view is turned and others are dropped; at() throws if there is none.
  for (const float turn : {0, 90, 180, 270}) views.push_back(exhibit.views.at(0) + Vec3{0, turn, 0});
  return views;
}

// The quickest of several, which leaves out first uses and whatever else the machine is busy with.
float MillisecondsToDraw() {
  using Clock = std::chrono::steady_clock;
  constexpr int kTries = 20;
  Clock::duration best = Clock::duration::max();
  for (int i = 0; i < kTries; ++i) {
    const Clock::time_point start = Clock::now();
    TakeScreenshot();
    best = std::min(best, Clock::now() - start);
  }
  return std::chrono::duration<float, std::milli>(best).count();
}

void Shoot(const std::string& name, const ShootOptions& options, std::vector<Bitmap>& pictures) {
  pictures.push_back(TakeScreenshot());
  // Copied before the timing, which takes twenty more screenshots.
  const DrawCounts counts = Service<Painter>().Counts();
  fmt::print("{:3}  {:40} {:6} triangles {:4} draw calls{}\n", pictures.size(), name, counts.triangles,
             counts.drawCalls, options.timed ? fmt::format(" {:6.1f} ms", MillisecondsToDraw()) : "");
}

}  // namespace

void Photograph(const Exhibit& exhibit, const ShootOptions& options, std::vector<Bitmap>& pictures) {
  Runtime runtime{1};
  // Must come before Frame, which reads the camera's size in pixels.
  SetScreenSize(options.width,
                static_cast<int>(std::round(options.width * (exhibit.portrait ? kPortraitShape : 1))));
  SceneObject& stand = BuildObject("Stand", nullptr, exhibit.build);
  runtime.RunFrame(kFrame);

  Camera* ourCamera = Service<Stage>().ScreenCamera() ? nullptr : &CreateObject("Camera").Add<Camera>();
  Light* ourSun = Service<Stage>().suns.empty() ? &CreateObject("Sun").Add<Light>() : nullptr;
  // Needed even though the loop below turns the sun again: that part is skipped when the exhibit
  // has its own camera.
  if (ourSun) ourSun->Object().SetRotation(LookRotation(-Sunlight{}.toSun));
  if (options.shadows) GetInScene<Light>().shadows = Shadows::Soft;

  std::optional<Bounds> focus;
  // Time only runs forward, so moments must be in rising order. The half frame keeps rounding from
  // deciding the frame when a moment falls right on a step.
  for (const float moment : exhibit.moments) {
    while (Time::Now() < moment + kFrame / 2) runtime.RunFrame(kFrame);
    if (!ourCamera) {
      Shoot(exhibit.name, options, pictures);
      continue;
    }
    // Settled at the first moment and kept, so later pictures share one framing and the ground is
    // laid once.
    if (!focus) {
      focus = exhibit.focus.IsEmpty() ? BoundsOf(stand) : exhibit.focus;
      // A lowest point of -0.03 still gets ground at 0; one of -1 gets it at -1.
      if (exhibit.ground) LayGround(focus->min.y < -0.05f ? focus->min.y : 0);
      ourCamera->fieldOfView = exhibit.fieldOfView;
    }
    for (const Vec3& angles : ViewsOf(exhibit, options)) {
      Frame(*ourCamera, *focus, angles);
      // The sun keeps its usual place behind the viewer's shoulder.
      if (ourSun) ourSun->Object().SetRotation(FromEuler({0, angles.y, 0}) * LookRotation(-Sunlight{}.toSun));
      Shoot(exhibit.name, options, pictures);
    }
  }
}

#include "content/saga/SagaMapScreen.h"

#include "battle/props/FollowObject.h"
#include "content/levels/Daylight.h"
#include "content/saga/TrailLand.h"
#include "content/scenes/SceneFrame.h"
#include "content/shapes/Shapes.h"
#include "content/ui/Kit.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/results/UnlockController.h"
#include "meta/saga/SagaMap.h"
#include "platform/camera/Spline.h"
#include "platform/math/Numbers.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Stage.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPart.h"
#include "toolkit/events/StepRelays.h"

namespace {

using namespace palette;

using namespace trail;

// High above the level, so that nothing of it shows behind the map.
constexpr Vec3 kMapPlace{0, 600, 0};
constexpr float kUnderStop = kGroundTop - kStopHeight;
constexpr Vec3 kCameraOffset{0, 40, -21};
constexpr float kCameraPitch = 62;
constexpr float kWideFov = 60;  // where the zoom starts
// Framed so that the whole area lies between the title and the back button, at any shape of window.
constexpr float kAreaFov = 44;
// Metres beyond the area's middle, short of it when negative: the first stop's ring needs as much room above
// the back button as the last stop's flag under the title.
constexpr float kAreaCentre = -0.5f;
constexpr float kSightDistance = 260;  // the level far below stays out of the picture
// The current stop's flag, in canvas units, and where its middle stands from the stop's: right, up and
// beyond it, so that the rim covers the foot of its pole.
constexpr float kFlagSize = 180;
constexpr Vec3 kFlagPlace{1.0f, 0.55f, 1.4f};

// Puts a 3D canvas where its object is, turned to the map's camera. A stop's signs show through the
// scenery, so that no landmark or hill hides a stop.
Canvas& AddSign(SceneObject& object, float size) {
  return object.Add<Canvas>(
      WorldPlacement{.size = Vec2{size}, .metresPerUnit = 0.011f, .showsThroughWalls = true});
}

void BuildStopButton(SceneObject& stop) {
  AddSign(stop, 170);
  stop.Add<SagaMapButton>();
  UiButton& button = kit::BareButton(stop, "Button", {}, Vec2{170});
  const BoxStyle face{.color = theme::kParchment,
                      .radius = BoxStyle::kRound,
                      .border = 10,
                      .borderColor = theme::kDarkLeather};
  button.Object().Add<UiImage>(face);
}

// A little towards the camera, so that it lies over the stop's face.
void BuildStopNumber(SceneObject& number) {
  SceneObject& sign = number.AddChild("Sign", {0, 0.05f, -0.1f});
  AddSign(sign, 150);
  kit::Value(sign, "Number", {0, 4}, {120, 90}, kit::Dark(64));
}

void BuildReachedMark(SceneObject& mark) {
  Shape ring = shapes::Hoop(0.95f, 0.18f, 0.12f, kGold, 16);
  mark.AddChild("Ring", {0, kUnderStop + 0.02f, 0}).Add<MeshRenderer>(ring.ToMesh());
}

void BuildLockMark(SceneObject& mark) {
  Shape plate = shapes::Cylinder(0.85f, 0.1f, kStone, 12);
  mark.AddChild("Plate", {0, kUnderStop + 0.02f, 0}).Add<MeshRenderer>(plate.ToMesh());
  SceneObject& sign = mark.AddChild("Sign", {0.75f, 0.7f, -0.2f});
  AddSign(sign, 80);
  kit::Icon(sign, "lock", {}, 70);
}

// Plants the current stop's flag on the side away from the next stop, so that its cloth does not lie over the
// way ahead.
class FlagAwayFromTheTrail : public Component {
 public:
  Ref<SceneObject> flag;

 private:
  void OnStart() override {
    const Vec3 here = Object().Parent()->LocalPosition();
    int stop = 0;
    for (int other = 1; other < kStopsInArea; ++other) {
      if (glm::distance(StopPlace(other), here) < glm::distance(StopPlace(stop), here)) stop = other;
    }
    const float ahead = StopPlace((stop + 1) % kStopsInArea).x - here.x;
    if (ahead <= 0) return;
    flag->SetLocalPosition(kFlagPlace * Vec3{-1, 1, 1});
    flag->SetLocalScale(Vec3{-1, 1, 1});  // the cloth flies outwards, the pole nearer the stop
  }
};

// A gold rim round the stop that swells and shrinks, a flag planted behind it and light on the ground.
void BuildCurrentMark(SceneObject& mark) {
  SceneObject& rim = mark.AddChild("Rim", {0, -0.06f, 0.14f});
  AddSign(rim, 240);
  kit::Box(
      rim, "Gold", {}, Vec2{228},
      {.color = theme::kGold, .radius = BoxStyle::kRound, .border = 10, .borderColor = theme::kDarkLeather});
  kit::Pulse(rim, 0.12f);

  // A sign, as the stop is, so that the camera's steep look down does not flatten it and no landmark hides
  // it. Its pole rises from behind the rim's top and the cloth flies clear above the stop.
  SceneObject& flag = mark.AddChild("Flag", kFlagPlace);
  AddSign(flag, kFlagSize).sortOrder = -1;  // under every other sign, the rim and the stops ahead
  kit::Icon(flag, "trail-flag", {}, kFlagSize);
  mark.Add<FlagAwayFromTheTrail>().flag = flag;

  SceneObject& glow = mark.AddChild("Glow", {0, kUnderStop + 0.05f, 0});
  glow.Add<MeshRenderer>(shapes::Disc(1.7f, kLamplight, 16).ToMesh(),
                         Material{.color = {1, 1, 1, 0.7f}, .glow = 0.8f, .haze = 0});
  SceneObject& ring = mark.AddChild("Ring", {0, kUnderStop + 0.06f, 0});
  ring.Add<MeshRenderer>(shapes::Hoop(1.6f, 0.16f, 0.1f, kGold, 20).ToMesh(), Material{.glow = 0.3f});
  kit::Pulse(ring, 0.12f);
}

void BuildDecoration(SceneObject& decoration) {
  SceneObject& sign = decoration.AddChild("Sign", {1.2f, 0, 0});
  AddSign(sign, 90);
  kit::Image(sign, "Picture", nullptr, {}, Vec2{80});
}

struct SagaTemplates {
  explicit SagaTemplates(const Catalog&) {}

  Ref<ObjectTemplate> button = CreateTemplate("SagaStop", BuildStopButton);
  Ref<ObjectTemplate> number = CreateTemplate("SagaNumber", BuildStopNumber);
  Ref<ObjectTemplate> reached = CreateTemplate("SagaReached", BuildReachedMark);
  Ref<ObjectTemplate> locked = CreateTemplate("SagaLocked", BuildLockMark);
  Ref<ObjectTemplate> current = CreateTemplate("SagaCurrent", BuildCurrentMark);
  Ref<ObjectTemplate> decoration = CreateTemplate("SagaDecoration", BuildDecoration);
};

// The trail's ruts and the paler ground between them, many to one repeat: the further the player has come,
// the longer the trail and the more often the map repeats its texture along it, so the ruts keep their size.
constexpr int kRutsInRepeat = 90;
constexpr float kTrailWidth = 0.36f;
constexpr float kTrailLift = kUnderStop + 0.06f;  // from the stops down to just above the ground

BitmapPtr TrailTexture() {
  constexpr int kRowsInRut = 6;
  constexpr int kRutRows = 4;
  auto trail = std::make_shared<Bitmap>(4, kRutsInRepeat * kRowsInRut);
  for (int y = 0; y < trail->height; ++y) {
    const Color color = y % kRowsInRut < kRutRows ? kLeather : kLeather.Shaded(1.7f);
    for (int x = 0; x < trail->width; ++x) trail->Set(x, y, color);
  }
  return trail;
}

// A flat band through the points, its texture running along it from 0 at the first to `end` at the last.
MeshPtr TrailMesh(const std::vector<Vec3>& points, Vec3 origin, float end) {
  std::vector<float> along{0};
  for (size_t i = 1; i < points.size(); ++i)
    along.push_back(along.back() + glm::length(points[i] - points[i - 1]));
  const float length = std::max(along.back(), 1e-3f);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Vec3 flat{ahead.x, 0, ahead.z};
    const Vec3 side =
        glm::length(flat) > 0 ? Normalized(glm::cross(Vec3{0, 1, 0}, flat)) * (kTrailWidth / 2) : Vec3{0};
    const Vec3 middle = points[i] - origin + Vec3{0, kTrailLift, 0};
    const float v = along[i] / length * end;
    vertices.push_back({.position = middle - side, .uv = {0, v}});
    vertices.push_back({.position = middle + side, .uv = {1, v}});
    if (i == 0) continue;
    const auto left = static_cast<std::uint32_t>(2 * i), before = left - 2;
    indices.insert(indices.end(), {before, left, before + 1, before + 1, left, left + 1});
  }
  return MakeMesh(std::move(vertices), std::move(indices));
}

// Draws the spline as a trail just above the ground, in the map's trail material.
class PathLine : public Component {
 public:
  Ref<Spline> spline;
  Ref<SagaMap> saga;

 private:
  void OnWake() override { spline->Changed.Add(*this, &PathLine::Redraw); }

  void Redraw() {
    const std::vector<Vec3> points = spline->Sample(8);
    auto& renderer = Object().Get<MeshRenderer>();
    renderer.material = saga->_lineMat;
    // The texture repeats more often the further the player has come. Once the trail runs through every
    // stop it grows no longer, so it takes only as much of the texture as a trail to its last stop would,
    // and its ruts keep their size however far the level number goes.
    const float repeats = renderer.material.textureScale.y;
    const float end =
        repeats > 0 ? std::min(SagaMap::LineRepeatsAt(CountOf(spline->Points())) / repeats, 1.f) : 1;
    renderer.mesh = points.size() < 2 ? nullptr : TrailMesh(points, Object().Position(), end);
  }
};

// Takes the screen while the map is open: the map's camera in place of the level's, and none of the level's
// interface in the way of its stops.
class SagaMapView : public Component {
 public:
  Ref<Camera> mapCamera;
  std::vector<Ref<SceneObject>> layersToHide;

 private:
  void OnEnable() override {
    for (Camera* camera : std::vector<Camera*>{Service<Stage>().cameras}) {
      if (camera == mapCamera.Get() || camera->Object().tag != "MainCamera") continue;
      _levelCameras.push_back(*camera);
      camera->SetEnabled(false);
    }
    for (const Ref<SceneObject>& layer : layersToHide) {
      auto& group = layer->GetOrAdd<UiGroup>();
      group.alpha = 0;
      group.catchesTouches = false;
    }
  }

  void OnDisable() override {
    for (const Ref<Camera>& camera : std::exchange(_levelCameras, {})) {
      if (camera) camera->SetEnabled(true);
    }
    for (const Ref<SceneObject>& layer : layersToHide) {
      if (auto* group = layer->Find<UiGroup>()) {
        group->alpha = 1;
        group->catchesTouches = true;
      }
    }
  }

  std::vector<Ref<Camera>> _levelCameras;
};

// A skull over each boss's stop, seen from afar.
void AddBossSigns(SceneObject& area, int index) {
  for (int stop = 0; stop < kStopsInArea; ++stop) {
    const int level = index * kStopsInArea + stop;
    if (!IsBossStop(level)) continue;
    SceneObject& sign =
        area.AddChild("Boss" + std::to_string(level + 1), StopPlace(stop) + Vec3{-0.95f, 0.8f, -0.2f});
    AddSign(sign, 100);
    kit::Icon(sign, "boss", {}, 96);
  }
}

// An area's land, laid when the map is first opened rather than with the level, whose loading it would
// slow. Its scenery takes the look of the area's mesh, which is faded until it is the current one.
class AreaScenery : public Component {
 public:
  int index = 0;

 private:
  void OnEnable() override {
    if (!_scenery.empty()) return;
    const AreaLand& land = TrailLand().at(index);
    Object().Get<MeshRenderer>().mesh = land.ground;
    for (const MeshPtr& piece : land.scenery)
      _scenery.push_back(Object().AddChild("Scenery").Add<MeshRenderer>(piece));
    AddBossSigns(Object(), index);
  }

  void OnLateFrame() override {
    const Material& look = Object().Get<MeshRenderer>().material;
    for (const Ref<MeshRenderer>& piece : _scenery) piece->material = look;
  }

  std::vector<Ref<MeshRenderer>> _scenery;
};

SagaMapStates& AddArea(SceneObject& map, int index) {
  SceneObject& area = map.AddChild("Area" + std::to_string(index + 1), {0, 0, index * kAreaPitch});
  auto& ground = area.Add<MeshRenderer>(nullptr, Material{.wash = Color::Hex(0xF4E3BF, 0.4f)});
  ground.castsShadow = false;
  area.Add<AreaScenery>().index = index;

  auto& states = area.Add<SagaMapStates>();
  states._centerPoint = area.AddChild("Centre", {0, 0, kAreaCentre});
  states.Fov = kAreaFov;
  for (int stop = 0; stop < kStopsInArea; ++stop) {
    states._points.push_back(
        area.AddChild("Stop" + std::to_string(index * kStopsInArea + stop + 1), StopPlace(stop)));
  }
  return states;
}

// A warm, low sun of its own, whatever the hour of the level below.
void AddDaylight(SceneObject& map) {
  const Daylight& afternoon = *FindDaylight("afternoon");
  SceneObject& sky = map.AddChild("Sky");
  // The map is seen from high up: the haze begins further off than in a level, and only the far country
  // takes much of it.
  Air air = afternoon.air;
  air.hazeStart = 45;
  air.hazeHalfway = 280;
  sky.Add<Atmosphere>(air);
  SceneObject& sun = map.AddChild("Sun");
  sun.SetLocalEuler({34, 38, 0});
  sun.Add<Light>().color = afternoon.sunColor;
}

Camera& AddCamera(SceneObject& map, SagaMap& saga) {
  SceneObject& follow = map.AddChild("CameraPoint");
  saga.CameraFollowPoint = follow;
  SceneObject& eye = map.AddChild("MapCamera", kCameraOffset);
  eye.SetEuler({kCameraPitch, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kWideFov;
  camera.farDistance = kSightDistance;
  camera.priority = 10;
  camera.background = Color::Hex(0x7FC1DD);
  auto& trail = eye.Add<FollowObject>();
  trail.targetObject = follow;
  trail.offset = kCameraOffset;
  trail.followSpeed = Vec3{0.5f};
  return camera;
}

void AddOverlay(SceneObject& screen, UnlockController& unlock) {
  kit::Banner(screen, "saga.title", {0, 975}, 640);
  kit::Button(screen, "Back", "saga.back", {0, -1060}, kit::Tone::Brown, {480, 170})
      .Clicked.Wire(unlock, [&unlock] {
        unlock.SagaMap->SetActive(false);
        unlock.MapObject->SetActive(false);
      });
}

}  // namespace

void AddSagaMap(const SceneFrame& frame) {
  const auto& templates = frame.catalog.Get<SagaTemplates>();
  auto& unlock = frame.Manager<UnlockController>();

  SceneObject& map = frame.root.AddChild("SagaMapWorld", kMapPlace);
  map.SetActive(false);
  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Windows), "SagaMap");
  screen.SetActive(false);
  unlock.MapObject = map;
  unlock.SagaMap = screen;

  auto& saga = screen.Add<SagaMap>();
  saga._saveLoadManager = frame.Manager<SaveLoadManager>();
  saga.Buttons = templates.button;
  saga._text = templates.number;
  saga.SagaMapCircle = templates.reached;
  saga.SagaMapLock = templates.locked;
  saga._CurrentNextScene = templates.current;
  saga.ImagesAroundMission = templates.decoration;
  saga.ImagesSpriteAroundMission = {Sprite::Named("cactus"), Sprite::Named("horseshoe")};
  saga._DarkMat = Material{};
  saga.CameraMoveSpeed = 2;

  AddDaylight(map);
  for (int area = 0; area < kAreas; ++area) saga.States.push_back(AddArea(map, area));
  SceneObject& path = map.AddChild("Path");
  saga._splineComputer = path.Add<Spline>();
  path.Add<MeshRenderer>();
  saga._lineMat = Material{.texture = TrailTexture()};
  auto& line = path.Add<PathLine>();
  line.spline = saga._splineComputer;
  line.saga = saga;

  auto& view = map.Add<SagaMapView>();
  view.mapCamera = saga.mapCamera = AddCamera(map, saga);
  view.mapCamera->Object().tag = "MainCamera";
  for (UiLayer layer : {UiLayer::Battle, UiLayer::Home, UiLayer::Results}) {
    view.layersToHide.push_back(frame.Layer(layer));
  }
  AddOverlay(screen, unlock);

  // Beside the win screen's next button, and shown with it.
  SceneObject& next = *unlock._NextButton;
  UiButton& button = kit::IconButton(*next.Parent(), "SagaMapButton", "map",
                                     Vec2{next.LocalPosition()} + Vec2{420, 0}, kit::Tone::Brown, 170);
  button.Clicked.Wire(unlock, &UnlockController::OpenMap);
  button.Object().SetActive(false);
  next.Add<OnEnableEvent>().OnEnableEvents.Wire(button.Object(), &SceneObject::SetActive, true);
  next.Add<OnDisableEvent>().OnDisableEvents.Wire(button.Object(), &SceneObject::SetActive, false);
}

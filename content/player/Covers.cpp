#include "content/player/Covers.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/player/PlayerController.h"
#include "content/levels/LevelDescription.h"
#include "platform/camera/PitchYawController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr int kCoverPriority = 20;
constexpr int kVolleyPriority = 100;

// Vertical fields of view, and degrees turned for each point dragged.
constexpr float kLookField = 60;
constexpr float kPistolField = 40;
constexpr float kScopeField = 25;
constexpr float kLookSensitivity = 0.14f;
constexpr float kPistolSensitivity = 0.095f;
constexpr float kScopeSensitivity = 0.07f;

constexpr float kArrivalRadius = 0.5f;
constexpr float kLeanForward = 0.3f;

// From the eyes in a right-hand cover, measured in eye heights so that a rider is framed with his horse.
const Vec3 kShoulderOffset{0.35f, 0.34f, -2.7f};
// Close behind the place, a step to the side, from which he fans the hammer.
const Vec3 kVolleyOffset{1.1f, 0.4f, -2.7f};

// Stays at shoulder height behind its parent, the eyes, and looks at what their line of sight strikes. The
// shot leaves along that line once he leans out, so the dot in the middle of this view marks what it will
// strike, near or far. The distance glides when the line crosses the edge of a man, so that the view does not
// jolt.
class ShoulderView : public Component {
 public:
  ShoulderView(Vec3 offset, PlayerController& player) : _offset(offset), _player(player) {}

 private:
  static constexpr float kNearest = 2;  // metres; nearer, the view would swing about at his own cover
  static constexpr float kGlideSeconds = 0.08f;

  void OnEnable() override {
    _nearness = Nearness();
    Place();
  }
  void OnLateFrame() override {
    _nearness = Lerp(_nearness, Nearness(), 1 - std::exp(-Time::Delta() / kGlideSeconds));
    Place();
  }

  // One over the distance at which the line of sight strikes something within the crosshair's reach; none for
  // the open sky.
  float Nearness() const {
    const SceneObject& eyes = *Object().Parent();
    const auto hit = Physics::Raycast({eyes.Position(), eyes.Forward()}, PlayerController::kCrosshairReach,
                                      _player->_layerMask);
    return hit ? 1 / std::max(hit->distance, kNearest) : 0;
  }

  void Place() {
    const SceneObject& eyes = *Object().Parent();
    const Vec3 position = eyes.Position() + LookRotation(Flattened(eyes.Forward())) * _offset;
    Object().SetPosition(position);
    // Towards the point at 1 / nearness along the line of sight, without dividing by a nearness of none.
    Object().SetRotation(LookRotation((eyes.Position() - position) * _nearness + eyes.Forward()));
  }

  Vec3 _offset;
  Ref<PlayerController> _player;
  float _nearness = 0;
};

SceneObject& AddCamera(SceneObject& parent, std::string name, int priority, float fieldOfView) {
  SceneObject& camera = parent.AddChild(std::move(name));
  camera.Add<VirtualCamera>(priority, fieldOfView);
  camera.SetActive(false);
  return camera;
}

void SetLimits(PlayerTrigger& cover, const CoverDescription& description) {
  PitchYawController& view = *cover._pitchYaw;
  cover._pitchMinZoom = view.pitchMin = -description.lookUp;
  cover._pitchMaxZoom = view.pitchMax = description.lookDown;
  cover._yawMinZoom = view.yawMin = -description.lookSideways;
  cover._yawMaxZoom = view.yawMax = description.lookSideways;
  cover._LookSensetive = view.pitchSensitivity = view.yawSensitivity = kLookSensitivity;
}

void AddCameras(PlayerTrigger& cover, PlayerController& player, float eyeHeight) {
  SceneObject& eyes = *cover._pivotPoint;
  const Vec3 scale = Vec3{cover._LeftTurn ? -1 : 1, 1, 1} * eyeHeight;
  cover._LookingCamera = AddCamera(eyes, "LookCamera", kCoverPriority, kLookField);
  cover._LookingCamera->Add<ShoulderView>(kShoulderOffset * scale, player);
  cover._ShootingPistolCamera = AddCamera(eyes, "PistolCamera", kCoverPriority, kPistolField);
  cover._ShootingSniperCamera = AddCamera(eyes, "ScopeCamera", kCoverPriority, kScopeField);
  cover.DeadEyeCamera = AddCamera(eyes, "VolleyCamera", kVolleyPriority, kLookField);
  cover.DeadEyeCamera->Add<ShoulderView>(kVolleyOffset * scale, player);
  cover.DeadEyeCamera->Get<VirtualCamera>().blendSeconds = 0.12f;
}

// Only the cover that he is sent to notices him, also when he stands in it already, as on a ride.
void AddArrivalTrigger(SceneObject& object, PlayerController& player) {
  auto& trigger = object.Add<SphereCollider>(kArrivalRadius, Vec3{0, 0.9f, 0});
  trigger.isTrigger = true;
  trigger.SetEnabled(false);
  player.SettingOff.Wire(trigger, [&trigger](Ref<SceneObject> destination) {
    trigger.SetEnabled(destination.Get() == &trigger.Object());
  });
}

}  // namespace

SceneObject& AddCover(PlayerController& player, const CoverDescription& description, float eyeHeight) {
  SceneObject& object = CreateObject("Cover");
  object.SetPosition(description.seat.position);
  object.SetEuler({0, description.seat.yaw, 0});
  object.layer = Physics::kIgnoreRaysLayer;
  AddArrivalTrigger(object, player);

  auto& cover = object.Add<PlayerTrigger>();
  cover._LeftTurn = description.leftHanded;
  cover._playerPosition = object.AddChild("Seat");
  cover._pivotPoint = object.AddChild("Eyes", {0, eyeHeight, kLeanForward});
  cover._pivotPoint->SetActive(false);
  cover._pitchYaw = cover._pivotPoint->Add<PitchYawController>();
  SetLimits(cover, description);
  cover._zoomSensetive = player._Rifle ? kScopeSensitivity : kPistolSensitivity;
  AddCameras(cover, player, eyeHeight);
  return object;
}

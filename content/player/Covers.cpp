#include "content/player/Covers.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/player/PlayerController.h"
#include "content/levels/LevelDescription.h"
#include "platform/camera/PitchYawController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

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

// Stays at shoulder height behind its parent, and looks where that aims at the usual distance of a fight, so
// that the crosshair keeps its place when the player leans out.
class ShoulderView : public Component {
 public:
  explicit ShoulderView(Vec3 offset) : _offset(offset) {}

 private:
  static constexpr float kFightDistance = 15;

  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override {
    const SceneObject& eyes = *Object().Parent();
    Object().SetPosition(eyes.Position() + LookRotation(Flattened(eyes.Forward())) * _offset);
    Object().LookAt(eyes.Position() + eyes.Forward() * kFightDistance);
  }

  Vec3 _offset;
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

void AddCameras(PlayerTrigger& cover, float eyeHeight) {
  SceneObject& eyes = *cover._pivotPoint;
  const Vec3 scale = Vec3{cover._LeftTurn ? -1 : 1, 1, 1} * eyeHeight;
  cover._LookingCamera = AddCamera(eyes, "LookCamera", kCoverPriority, kLookField);
  cover._LookingCamera->Add<ShoulderView>(kShoulderOffset * scale);
  cover._ShootingPistolCamera = AddCamera(eyes, "PistolCamera", kCoverPriority, kPistolField);
  cover._ShootingSniperCamera = AddCamera(eyes, "ScopeCamera", kCoverPriority, kScopeField);
  cover.DeadEyeCamera = AddCamera(eyes, "VolleyCamera", kVolleyPriority, kLookField);
  cover.DeadEyeCamera->Add<ShoulderView>(kVolleyOffset * scale);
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
  AddCameras(cover, eyeHeight);
  return object;
}

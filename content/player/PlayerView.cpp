/*
 * Builds the main camera and what hangs on it: the first-person arms and the feedbacks that shake
 * the view. A separate rig trails the player and carries the virtual camera used between covers.
 * AddMainCamera comes first because the other steps place or parent things by player._camera, and
 * the feedbacks come after the arms because one of them shakes the arms' object. The weapon roots
 * made here are later handed to the weapon manager.
 */
#include "content/player/PlayerView.h"

#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "battle/props/FollowObject.h"
#include "content/Layers.h"
#include "content/figures/FirstPersonArms.h"
#include "content/scenes/SceneFrame.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraDirector.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"

namespace {

// Lower than the 20 of the cover cameras and the 100 of the volley camera, so those take over
// while they are active and the view returns here when they are switched off.
constexpr int kFollowPriority = 11;
constexpr float kFollowField = 60;
constexpr float kFollowBlendSeconds = 0.5f;
const Vec3 kFollowOffset{0.35f, 0.8f, -5.6f};  // from his eyes
constexpr float kFollowLagSeconds = 0.07f;
constexpr float kFollowPitch = 7;

// Turns its child softly to the way that this object faces.
class SoftTurn : public Component {
  // About 5% of a turn is left after one second, since e^-3 is 0.05. The exponential step keeps
  // that the same at any frame rate; at 60 frames a second each frame closes about 4.9% of the
  // gap.
  static constexpr float kTurnUp = 3;  // per second

  // Starts from the way the object already faces, so the view does not swing round at the
  // beginning of a level. The root must therefore be turned before this component is added.
  void OnWake() override { _shown = Object().Rotation(); }
  void OnLateFrame() override {
    _shown = Slerp(_shown, Object().Rotation(), 1 - std::exp(-kTurnUp * Time::Delta()));
    // Writes the child's world rotation, which overrides the turn it inherits: the root may snap
    // to a new heading while the child eases after it. The object needs a child, and the first one
    // is taken.
    Object().Child(0).SetRotation(_shown);
  }

  Quat _shown = kNoRotation;
};

void AddMainCamera(const SceneFrame& frame, PlayerController& player) {
  SceneObject& object = frame.root.AddChild("MainCamera");
  object.tag = "MainCamera";
  object.Add<CameraDirector>();
  player._camera = object;
  player._zoomMask = LayerMask::AllBut({layers::kPreview});
  // The normal mask leaves the first-person layer out and the zoom mask lets it in. The camera
  // starts with the normal one.
  player._normalMask = player._EverythingNormal = LayerMask::AllBut({layers::kPreview, layers::kFirstPerson});
  player._layerMask = Physics::kRayLayers;

  auto& camera = object.Add<Camera>();
  camera.nearDistance = 0.1f;
  camera.cullingMask = player._normalMask;
  camera.foregroundMask = LayerMask::Of({layers::kFirstPerson});
  camera.foregroundFieldOfView = kArmsFieldOfView;
}

void AddFollowCamera(const SceneFrame& frame, PlayerController& player, float eyeHeight) {
  SceneObject& root = frame.root.AddChild("FollowCameraRoot", player.Object().Position());
  root.SetRotation(player.Object().Rotation());
  // The boom must remain the root's first child, as SoftTurn turns Child(0). On foot the camera
  // sits 1.6 + 0.8 = 2.4 metres up and 5.6 behind.
  SceneObject& camera = root.AddChild("Boom").AddChild("FollowCamera", kFollowOffset + kUp * eyeHeight);
  // Over those 5.6 metres a pitch of 7 degrees drops the line of view by about 0.69, so it passes
  // some 0.1 metres above his eyes.
  camera.SetLocalEuler({kFollowPitch, 0, 0});
  // It trails him a little.
  auto& trail = root.Add<FollowObject>();
  trail.targetObject = player.Object();
  trail.followSpeed = Vec3{kFollowLagSeconds};
  root.Add<SoftTurn>();
  player._playerFollowCameraRoot = root;
  player._playerFollowCamera = camera.Add<VirtualCamera>(kFollowPriority, kFollowField);
  player._playerFollowCamera->blendSeconds = kFollowBlendSeconds;
  // The root takes the heading of the next cover at once, and SoftTurn spreads the visible turn
  // over the walk.
  player.SettingOff.Wire(root, [&root](Ref<SceneObject> cover) { root.SetRotation(cover->Rotation()); });

  // For whatever looks through the camera before the first frame has placed it.
  player._camera->SetPosition(camera.Position());
  player._camera->SetRotation(camera.Rotation());
}

// Hangs the arms from the main camera, so they follow its every move. WeaponView is what gets
// hidden; the FpsAnimController sits on its parent, which stays active here.
void AddFirstPersonArms(PlayerController& player) {
  SceneObject& firstPerson = player._camera->AddChild("FirstPerson");
  firstPerson.layer = layers::kFirstPerson;
  SceneObject& view = firstPerson.AddChild("WeaponView");
  view.SetActive(false);
  player._zoomCameraWeaponRoot = view;
  player._tweenWeaponAnimation = view.Add<TweenPlayer>([](SceneObject& it) {
    return tween::PunchPosition(it, {0, 0.004f, -0.02f}, 0.2f);
  });

  const FirstPersonArms arms = BuildFirstPersonArms(view.AddChild("Arms"));
  player.fpsAnimController = firstPerson.Add<FpsAnimController>();
  player.fpsAnimController->animator = {arms.animator};
  player._armMesh = arms.mesh;
  player._weaponRoot = arms.rightHandSocket->AddChild("RightWeapon");
  player._weaponRootLeft = arms.leftHandSocket->AddChild("LeftWeapon");
  // The stick leaves the hand at the event in the animation, not when the throw is asked for.
  arms.animator->EventNamed(kThrowEvent).Wire(player, &PlayerController::ThrowDynamite);
}

void AddFeedbacks(PlayerController& player) {
  using Shape = CameraImpulse::Shape;
  SceneObject& camera = *player._camera;

  // Short, since the next shot's ray leaves from the shaken camera.
  auto& shot = camera.AddChild("ShotFeedback").Add<FeedbackPlayer>();
  shot.cameraImpulses = {{Shape::Kick, {-1.1f, 0.15f, 0.4f}, 0.2f}, {Shape::Rumble, Vec3{0.12f}, 0.12f}};
  shot.objectShakes = {{player.fpsAnimController->Object(), {0.5f, 0.5f, 1}, 0.2f}};
  shot.vibrates = true;
  player._feedbacks = shot;

  player._FeedbackSniperStabile = camera.AddChild("AimFeedback").Add<FeedbackPlayer>();
  player._FeedbackSniperStabile->cameraImpulses = {{Shape::Sway, Vec3{0.3f}, 1.2f}};

  // This one is wired to the damage event and needs no field in the controller; the other two are
  // stored there for the controller to play.
  auto& hurt = camera.AddChild("HurtFeedback").Add<FeedbackPlayer>();
  hurt.cameraImpulses = {{Shape::Kick, {-1.5f, 0, 4}, 0.35f}, {Shape::Rumble, Vec3{0.6f}, 0.3f}};
  hurt.vibrates = true;
  player.PlayerGetDamage.Wire(hurt, &FeedbackPlayer::Play);
}

}  // namespace

void AddPlayerView(const SceneFrame& frame, PlayerController& player, float eyeHeight) {
  AddMainCamera(frame, player);
  AddFollowCamera(frame, player, eyeHeight);
  AddFirstPersonArms(player);
  AddFeedbacks(player);
}

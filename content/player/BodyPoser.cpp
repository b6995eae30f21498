/*
 * Shows the player's state on his body and on the first-person arms by reading PlayerController
 * every frame. OnFrame changes the animation graphs when the kind of weapon changes, passes flags
 * to the animator and eases the aim weight. OnLateFrame turns the figure, hides it from a near
 * camera and sets the arms' place.
 */
#include "content/player/BodyPoser.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/player/FpsAnimController.h"
#include "battle/player/PlayerController.h"
#include "content/player/PlayerGraphs.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/camera/PitchYawController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiImage.h"

namespace {

constexpr float kVeilDistance = 2.2f;  // from the camera to his eyes
constexpr float kTurnSpeed = 540;      // degrees a second
// The full change from 0 to 1 takes a sixth of a second.
constexpr float kAimWeightSpeed = 6;   // per second
constexpr float kSaddleTwist = 150;    // degrees, to aim back over the horse's rump

// From the eye: low enough to leave the sights, and then the scope's glass, clear.
const Vec3 kArmsPlace{0.008f, -0.025f, 0.02f};
const Vec3 kArmsUnderScope{0, -0.17f, 0.02f};

Armament ArmamentOf(const PlayerController& player) {
  // A rifle takes precedence if both flags are set.
  if (player._Rifle) return Armament::Rifle;
  return player._doublePistol ? Armament::TwoPistols : Armament::Pistol;
}

}  // namespace

void BodyPoser::OnFrame() {
  if (_armament != ArmamentOf(*player)) TakeUp(ArmamentOf(*player));
  player->_animator->SetBool("Volley", IsInVolley());
  player->_animator->SetBool("Reloading", player->_reloadingNow);
  player->_animator->SetBool("Won", player->Success);
  const bool aims = player->_shootZoom && player->_focusActive;
  aim->weight = MoveTowards(aim->weight, aims ? 1 : 0, kAimWeightSpeed * Time::Delta());
}

void BodyPoser::OnLateFrame() {
  FaceTheFight();
  VeilWhileCameraIsNear();
  // The alpha of screenSniper2 is the blend: at 0.5 the arms are midway, at a height of -0.0975.
  const Vec3 armsPlace = Lerp(kArmsPlace, kArmsUnderScope, player->screenSniper2->color.a);
  for (const auto& arms : player->fpsAnimController->animator) arms->Object().SetLocalPosition(armsPlace);
}

void BodyPoser::TakeUp(Armament armament) {
  _armament = armament;
  Animator& body = *player->_animator;
  // Read before the new graph is set and written back after it, so that the cover pose survives
  // the change. Play then goes straight to the cover state, left first if both are set; a rider
  // skips that.
  const bool left = body.GetBool("SneakyLeft");
  const bool right = body.GetBool("SneakyRight");
  body.SetGraph(player->HorseBonusLevel ? RiderGraph(armament) : WalkerGraph(armament));
  body.SetBool("SneakyLeft", left);
  body.SetBool("SneakyRight", right);
  if ((left || right) && !player->HorseBonusLevel) body.Play(left ? "CoverLeft" : "CoverRight");

  for (const auto& arms : player->fpsAnimController->animator) arms->SetGraph(ArmsGraph(armament));
  player->ActivatedSelectedWeapon();
}

// In cover the figure follows the view rather than its owner, whom the volley spins round.
void BodyPoser::FaceTheFight() {
  SceneObject& body = player->_animator->Object();
  const float step = kTurnSpeed * Time::Delta();
  if (player->HorseBonusLevel) {
    const bool looksBack = !player->IsDead && (player->_focusActive || IsInVolley());
    const Quat wanted = AngleAxis(looksBack ? kSaddleTwist : 0, kUp);
    // Twice the speed used on foot: 150 degrees at 1080 a second take about 0.14 seconds. The
    // rotation is local, so it adds to that of the parent.
    return body.SetLocalRotation(RotateTowards(body.LocalRotation(), wanted, 2 * step));
  }
  const auto& cover = player->_currentPlayerTrigger;
  if (cover && !player->PlayerIsMoving && !player->IsDead) {
    body.SetRotation(LookRotation(Flattened(cover->_pitchYaw->Object().Forward())));
  } else {
    body.SetLocalRotation(RotateTowards(body.LocalRotation(), kNoRotation, step));
  }
}

void BodyPoser::VeilWhileCameraIsNear() {
  const float distance = glm::distance(player->_camera->Position(), player->HeadTargetPoint->Position());
  const bool veiled = distance < kVeilDistance;
  // The renderers are touched only when the state flips, so one added in between keeps its own
  // setting until the next flip. Inactive ones are included, to match if they are shown later.
  if (veiled == _veiled) return;
  _veiled = veiled;
  for (auto* renderer : player->_animator->Object().FindAllInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->SetEnabled(!veiled);
  }
}

bool BodyPoser::IsInVolley() const {
  // A missing camera counts as no volley.
  return player->_deadEyeCamera && player->_deadEyeCamera->ActiveAndEnabled();
}

/*
 * Runs the gun's frame in a fixed order: input decides on shots and aiming, aiming sets the zoom
 * and the spread limits, and then the spread moves, to be brought inside its limits in the late
 * frame. A shot has to pass TakeDueShot, which keeps the rate, before projectiles, shell and
 * animation follow. Putting the gun away clears its flags and stops its routines, and enabling it
 * makes it ready again.
 */
#include "battle/sample/SampleGun.h"

#include "battle/sample/Bullet.h"
#include "battle/sample/PlayerManager.h"
#include "battle/sample/SceneInstance.h"
#include "battle/sample/Walker.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kSmoothZoomFactor = 3;
constexpr float kShellSpeed = 2;
constexpr float kHighestShotPitch = 1.05f;

Camera& MainCamera() { return *Ref{Camera::Main()}; }

}  // namespace

void SampleGun::OnWake() {
  Source = Object().Get<AudioSource>();
  // Aim works out both limits from these copies in every frame, so that halving them does not
  // compound.
  defaultSpread = baseSpread;
  defaultMaxSpread = maxSpread;
}

void SampleGun::OnEnable() {
  PlaySound(TakeSound);
  canFire = canAim = true;
  disableWeapon = false;
  // Putting the gun away may have cut the cool-down short.
  isShtgFiring = false;
}

void SampleGun::OnStart() {
  defaultCamRot = MainCamera().Object().LocalRotation();
  defaultFov = MainCamera().fieldOfView;
}

void SampleGun::OnFrame() {
  InputUpdate();
  Aim();
  spread += firePressed ? spreadPerSecond : -decreaseSpreadPerSec;
}

// With aiming limits of 0.5 and 2, a spread of 3 drops to 2 at once. Should the limits ever cross,
// maxSpread wins.
void SampleGun::OnLateFrame() { spread = spread >= maxSpread ? maxSpread : std::max(spread, baseSpread); }

void SampleGun::OnMessage(std::string_view operation, const std::any&) {
  if (operation == "DisableWeapon") DisableWeapon();
}

bool SampleGun::CanAim() const { return canAim && !controller().IsRunning; }

const FirstPersonController& SampleGun::controller() const {
  return Object().Root().Get<FirstPersonController>();
}

Ref<PlayerManager> SampleGun::playerManager() { return SceneInstance(PlayerManager::instance); }

void SampleGun::InputUpdate() {
  const auto& input = Service<Input>();
  firePressed = input.IsHeld(Control::LeftMouse) && CanFire();
  // Only the machine gun fires on while the button is held. The other types need a new press for
  // each shot, though firePressed stays true for as long as they could fire.
  const bool pulled = typeOfGun == weaponType::Machinegun || input.WentDown(Control::LeftMouse);
  if (firePressed && pulled) typeOfGun == weaponType::Shotgun ? ShotGun_Fire() : MachineGun_Fire();
  isAimed = input.IsHeld("Fire2") && CanAim();
}

void SampleGun::Aim() {
  const float steadiness = isAimed ? 0.5f : 1;
  currentFov = isAimed ? aimFov : defaultFov;
  baseSpread = defaultSpread * steadiness;
  maxSpread = defaultMaxSpread * steadiness;
  SendToParents(Object(), "UpdateAimedPosition", isAimed);
  SendToChildren(Object(), "UpdateSightStatus", isAimed);

  float& fieldOfView = MainCamera().fieldOfView;
  // With aimSmooth at 5, smoothing on and a frame of 0.02 seconds, the share is 0.3, so a view of
  // 60 heading for 35 becomes 52.5.
  fieldOfView =
      Lerp(fieldOfView, currentFov, Time::Delta() * aimSmooth * (useSmooth ? kSmoothZoomFactor : 1));
}

void SampleGun::ShotGun_Fire() {
  while (TakeDueShot()) {
    isShtgFiring = true;
    // A count of zero or less still fires one pellet.
    for (int pellet = 0; pellet < std::max(1, pelletsPerShot); ++pellet) FireOneShot();
    EjectShell();
    ShowShot();
    // CanFire stays false until this routine ends.
    StartRoutine(WaitShotgunShot(fireRate));
  }
}

void SampleGun::MachineGun_Fire() {
  while (TakeDueShot()) {
    FireOneShot();
    Source->pitch = Random().Range(1.f, kHighestShotPitch);
    EjectShell();
    ShowShot();
  }
}

bool SampleGun::TakeDueShot() {
  const float now = Time::Now();
  // After a pause the schedule restarts just before now. At time 10, with a rate of 0.5 and a
  // frame of 0.02, it becomes 9.98, the shot is due, and the next one falls at 10.48.
  if (nextFireTime < now - fireRate) nextFireTime = now - Time::Delta();
  if (nextFireTime >= now) return false;
  // Counting from the due time rather than from now keeps late frames from slowing the rate.
  nextFireTime += fireRate;
  return true;
}

void SampleGun::FireOneShot() {
  // Projectiles start at the camera but take the gun's rotation.
  bullet->Instantiate(MainCamera().Object().Position(), Object().Rotation())
      .Get<Bullet>()
      .SetUp({.damage = damage,
              .position = Object().Root().Position(),
              .impactForce = static_cast<float>(impactForce),
              .maxPenetration = maxPenetration,
              .maxspread = maxSpread,
              .spread = spread,
              .speed = bulletSpeed,
              .lifeTime = static_cast<float>(range)});
  PlaySound(FireSound);
}

void SampleGun::EjectShell() {
  if (!ejectPoint || !shell) return;
  const Vec3 turn = Object().Euler();
  shell->Instantiate(ejectPoint->Position(), FromEuler({turn.x + 90, turn.y, 0}))
      .Get<RigidBody>()
      .SetVelocity(Object().Right() * kShellSpeed);
}

Routine SampleGun::WaitShotgunShot(float time) {
  co_await Seconds{time};
  isShtgFiring = false;
}

void SampleGun::DisableWeapon() {
  canAim = canFire = isReloading = false;
  disableWeapon = true;
  // This also ends a reload routine that runs on the gun.
  StopAllRoutines();
}

void SampleGun::PlaySound(const AudioClipPtr& clip) {
  Source->clip = clip;
  Source->Play();
}

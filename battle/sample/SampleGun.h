// What the first-person sample's two builds of gun have in common: four types, a fire rate that catches up, a
// spread that grows, the aim zoom, shells and projectiles. The builds differ in how they animate.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Messages.h"

class AudioSource;
class FirstPersonController;
class ObjectTemplate;
class PlayerManager;

class SampleGun : public Component, public MessageReceiver {
 public:
  enum class weaponType { Shotgun, Machinegun, Sniper, Pistol };

  weaponType typeOfGun = weaponType::Shotgun;
  AudioClipPtr TakeSound, FireSound;
  Ref<ObjectTemplate> bullet;  // carries a `Bullet`
  Ref<SceneObject> ejectPoint;
  Ref<ObjectTemplate> shell;  // carries a rigid body
  Ref<AudioSource> Source;

  bool canAim = false;
  bool isAimed = false;
  bool useSmooth = true;
  float aimSmooth = 0;
  float aimFov = 35;
  float defaultFov = 0;
  float currentFov = 0;
  Quat camPosition = kNoRotation;
  Quat defaultCamRot = kNoRotation;

  bool canFire = true;
  bool firePressed = false;
  int pelletsPerShot = 10;
  int range = 300;  // the seconds that its projectiles last
  float damage = 20;
  float maxPenetration = 3;
  float fireRate = 0.5f;  // seconds between shots
  int impactForce = 50;
  float bulletSpeed = 200;
  float nextFireTime = 0;
  bool isShtgFiring = false;  // a volley is cooling down
  bool isReloading = false;
  bool disableWeapon = false;

  // The spread changes by these two amounts in every frame, between its two limits. Aiming halves the limits.
  float spreadPerSecond = 0.2f;
  float decreaseSpreadPerSec = 0.5f;
  float baseSpread = 1;
  float maxSpread = 4;
  float spread = 0;
  float defaultSpread = 0;
  float defaultMaxSpread = 0;

  virtual bool CanFire() const { return canFire && !isShtgFiring; }
  bool CanAim() const;
  const FirstPersonController& controller() const;
  static Ref<PlayerManager> playerManager();

  virtual void InputUpdate();
  void Aim();
  void ShotGun_Fire();
  void MachineGun_Fire();
  void FireOneShot();
  void EjectShell();
  Routine WaitShotgunShot(float time);
  // Has the gun put away.
  virtual void DisableWeapon();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  // The animation of one shot.
  virtual void ShowShot() = 0;

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void OnMessage(std::string_view operation, const std::any& argument) override;
  // Whether a shot is due, which it then counts as fired.
  bool TakeDueShot();
  void PlaySound(const AudioClipPtr& clip);
};

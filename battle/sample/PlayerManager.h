// The first-person sample's gun switching: the player swaps his gun for the one on the stand he is at, and
// lowers or raises it with the wheel.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/Listeners.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Messages.h"

class MeshRenderer;
class PlayerSyncLegacy;

class GunId : public Component {
 public:
  int gunID = 0;
  std::string gunName;
};

// A turning stand that offers a gun. Its trigger is tagged "GunAtDisplay".
class GunAtDisplay : public Component, public TriggerListener {
 public:
  int gunID = 0;
  int rotationSpeed = 0;  // degrees a second
  Ref<MeshRenderer> label;
  Material redFontMaterial;  // while something stands in the trigger
  Material blackFontMaterial;

 private:
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

class PlayerManager : public Component, public TriggerListener, public MessageReceiver {
 public:
  static constexpr int kNoGun = -1;
  static inline Ref<PlayerManager> instance;

  std::vector<Ref<GunId>> allGuns;
  Ref<GunId> equippedGun;
  int equippedGunIndex = 0;
  int startingGunIndex = 0;
  Ref<SceneObject> gunsContainer;
  Ref<SceneObject> playerBase;  // moved to bring the sights to the eye
  bool isSwitching = false;
  int nearGun = kNoGun;  // the id on the stand he is at
  int nextGun = kNoGun;
  bool weaponEnabled = true;
  bool weaponDisabledCompletely = false;
  Vec3 target{0};  // of `playerBase`, while he aims
  Vec3 initialPos{0};

  bool CanSwitch() const;
  bool IsSwitching() const { return isSwitching; }
  static Ref<PlayerSyncLegacy> playerSync();

  void TakeWeapon(int index);
  void OnAdjustSightView(float amount);
  void UpdateAimedPosition(bool isAimed);
  // The arms have finished lowering, or raising, a gun.
  void OnDisableWeaponCallback();
  void OnRaiseWeaponCallback();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnMessage(std::string_view operation, const std::any& argument) override;
  void BeginSwitch();
};

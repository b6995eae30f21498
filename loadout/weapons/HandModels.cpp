// The selected weapon in the player's hands, in both views.
#include "battle/player/PlayerController.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "toolkit/values/KRV_Math.h"

namespace {

// The stability at which the sway reaches 0.
constexpr float kPerfectStability = 100;
constexpr float kWidestSway = 0.6f;  // at a stability of 0

}  // namespace

// Rebuilds from nothing, so it can be called again after any change of weapon. The player's own
// list is cleared along with CreatedWeaponList, or it would keep models that are being destroyed.
// PutInHands then fills both again.
void WeaponManager::CreateSelectedWeaponOnHands() {
  for (const auto& model : CreatedWeaponList) {
    if (model) Destroy(*model);
  }
  PlayerController& player = *_playerController;
  player._currentWeapons.clear();
  CreatedWeaponList.clear();

  for (const auto& weapon : weaponDataCenter->weaponData) {
    if (IsInHands(*weapon)) PutInHands(*weapon);
  }
}

// Being selected is not enough: the weapon must also be of the kind that the player's flags ask
// for. A selected rifle is left out while only _pistol is set.
bool WeaponManager::IsInHands(const WeaponData& weapon) const {
  const PlayerController& player = *_playerController;
  const bool wanted = (weapon.weaponType == WeaponType::Pistol && (player._pistol || player._doublePistol)) ||
                      (weapon.weaponType == WeaponType::Rifle && player._Rifle);
  return wanted && weapon.Selected;
}

// Makes two models for a rifle or a single pistol, one for each view, and four for double pistols.
// The right hand is always filled, the left one only for a pair. The first-person models alone are
// handed to the player as current weapons.
void WeaponManager::PutInHands(const WeaponData& weapon) {
  PlayerController& player = *_playerController;
  const bool pistol = weapon.weaponType == WeaponType::Pistol;
  const bool bothHands = pistol && player._doublePistol;
  const auto inFirstPerson = [&](SceneObject& hand, Vec3 offset) {
    SceneObject& model = CreateInHand(weapon, hand, offset);
    ChangeLayersOfWeapon(model, kFirstPersonLayer);
    player.AssignCurrentWeapon(model);
  };
  const auto inThirdPerson = [&](SceneObject& hand) {
    SceneObject& model = CreateInHand(weapon, hand, weapon.WeaponOnHand);
    if (pistol) ChangeLayersOfWeapon(model, kThirdPersonLayer);
  };

  if (bothHands) inFirstPerson(*FpsLeftHand, weapon.WeaponZoomLeft);
  inFirstPerson(*FpsRightHand, weapon.WeaponZoom);
  if (bothHands) inThirdPerson(*PlayerLeftHand);
  inThirdPerson(*PlayerRightHand);
  // Runs once for each weapon put in hands; if several were, the stats of the last one in the data
  // would stand.
  HandOverStats(weapon);
}

void WeaponManager::HandOverStats(const WeaponData& weapon) {
  PlayerController& player = *_playerController;
  player._damage = ToInt(weapon.Damage);
  // The scale is turned round: a stability of 0 gives 0.6, 50 gives 0.3 and 100 gives no sway.
  const float sway = KRV_Math::Remap(weapon.Stability, 0, kPerfectStability, kWidestSway, 0);
  player._FeedbackSniperStabile->cameraImpulses.at(0).velocity = Vec3{sway};
}

SceneObject& WeaponManager::CreateInHand(const WeaponData& weapon, SceneObject& hand, Vec3 offset) {
  SceneObject& model = weapon.WeaponPrefab->Instantiate(&hand);
  model.SetLocalPosition(offset);
  model.SetLocalRotation(kNoRotation);
  // Being in this list is what lets the next rebuild destroy the model and
  // HideGunsAndActivateDynamite reach it.
  CreatedWeaponList.push_back(model);
  return model;
}

// A value of true shows the guns and hides the dynamite in both views; false does the reverse.
void WeaponManager::HideGunsAndActivateDynamite(bool value) {
  for (const auto& model : CreatedWeaponList) Show(model, value);
  Show(DynamiteInHand, !value);
  Show(DynamiteInHandFPS, !value);
}

void WeaponManager::ChangeLayersOfWeapon(SceneObject& weapon, int layer) {
  weapon.SetLayerWithChildren(layer);
}

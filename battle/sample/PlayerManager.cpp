/*
 * Carries out a gun switch in steps joined by events: the wanted id is noted and the gun in hand
 * lowered, the lowered event hides it and activates the wanted one, and the raised event allows
 * the next switch. The wheel uses the same lowering with no id noted, which leaves the hands
 * empty. Messages from the gun move the player's base while he aims. The stands only turn and
 * recolour their labels; the manager itself remembers which one the player is at.
 */
#include "battle/sample/PlayerManager.h"

#include "battle/sample/PlayerSyncAnimator.h"
#include "battle/sample/PlayerSyncLegacy.h"
#include "battle/sample/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

constexpr char kStandTag[] = "GunAtDisplay";
constexpr float kSightRate = 10;  // the share of the way a second

// Swings `from` round towards `to`, its length changing evenly on the way.
Vec3 SwingTowards(Vec3 from, Vec3 to, float share) {
  // At a rate of 10, a frame longer than 0.1 seconds gives a share above 1, which would overshoot
  // the target.
  share = Clamp01(share);
  // A zero vector has no direction to turn from or to, so it is blended in a straight line.
  if (from == Vec3{0} || to == Vec3{0}) return Lerp(from, to, share);
  // From length 1 to length 3, a share of 0.5 gives length 2 at half the angle.
  const float length = Lerp(glm::length(from), glm::length(to), share);
  return Slerp(kNoRotation, FromToRotation(from, to), share) * Normalized(from) * length;
}

}  // namespace

void GunAtDisplay::OnFixedStep() {
  Object().TurnBy({0, static_cast<float>(rotationSpeed) * Time::Delta(), 0});
}

void GunAtDisplay::OnTriggerEnter(Collider&) { label->material = redFontMaterial; }

void GunAtDisplay::OnTriggerExit(Collider&) { label->material = blackFontMaterial; }

void PlayerManager::OnWake() {
  instance = this;
  // Before any gun wakes and adjusts the sights.
  initialPos = target = playerBase->LocalPosition();
}

void PlayerManager::OnEnable() {
  PlayerSyncLegacy::onFinishedDisablingAnimation.Add(*this, &PlayerManager::OnDisableWeaponCallback);
  PlayerSyncAnimator::onFinishedDisablingAnimation.Add(*this, &PlayerManager::OnDisableWeaponCallback);
  PlayerSyncLegacy::onFinishedRaisingAnimation.Add(*this, &PlayerManager::OnRaiseWeaponCallback);
  PlayerSyncAnimator::onFinishedRaisingAnimation.Add(*this, &PlayerManager::OnRaiseWeaponCallback);
}

void PlayerManager::OnDisable() {
  // The events are static and outlive this component, so its handlers have to be taken off again.
  PlayerSyncLegacy::onFinishedDisablingAnimation.Remove(*this);
  PlayerSyncAnimator::onFinishedDisablingAnimation.Remove(*this);
  PlayerSyncLegacy::onFinishedRaisingAnimation.Remove(*this);
  PlayerSyncAnimator::onFinishedRaisingAnimation.Remove(*this);
}

void PlayerManager::OnStart() {
  for (const Ref<GunId>& gun : allGuns) gun->Object().SetActive(false);
  TakeWeapon(startingGunIndex);
}

void PlayerManager::OnFrame() {
  const auto& input = Service<Input>();
  if (input.WentDown(Control::E) && CanSwitch()) BeginSwitch();

  const float wheel = input.Axis("Mouse ScrollWheel");
  // Raising waits until the lowering has finished, and it brings out the starting gun, whichever
  // was put away.
  if (wheel > 0 && !weaponEnabled && weaponDisabledCompletely) {
    SendToChildren(Object(), "TriggerRaiseGunAnimation");
    TakeWeapon(startingGunIndex);
  } else if (wheel < 0 && weaponEnabled) {
    SendToChildren(Object(), "DisableWeapon");
    weaponEnabled = false;
  }
}

void PlayerManager::BeginSwitch() {
  isSwitching = true;
  // The id is copied now because the player may leave the stand before the gun is down.
  nextGun = nearGun;
  if (weaponDisabledCompletely) {
    OnDisableWeaponCallback();  // with empty hands there is nothing to lower
  } else {
    SendToChildren(Object(), "DisableWeapon");
  }
}

bool PlayerManager::CanSwitch() const {
  // With empty hands equippedGun is still the gun put away, so a stand with that same gun starts
  // no switch.
  return !isSwitching && nearGun != kNoGun && nearGun != equippedGun->gunID;
}

Ref<PlayerSyncLegacy> PlayerManager::playerSync() { return SceneInstance(PlayerSyncLegacy::instance); }

void PlayerManager::TakeWeapon(int index) {
  equippedGunIndex = index;
  // An index outside the list throws here, before the weapon flags change.
  equippedGun = allGuns.at(index);
  weaponEnabled = true;
  weaponDisabledCompletely = false;
  equippedGun->Object().SetActive(true);
}

void PlayerManager::OnAdjustSightView(float amount) {
  target = playerBase->LocalPosition();
  // Measured from the resting height, so repeated calls do not add up: 1.6 with an amount of 0.1
  // gives 1.5 each time.
  target.y = initialPos.y - amount;
}

void PlayerManager::UpdateAimedPosition(bool isAimed) {
  playerBase->SetLocalPosition(
      isAimed ? SwingTowards(playerBase->LocalPosition(), target, Time::Delta() * kSightRate) : initialPos);
}

void PlayerManager::OnDisableWeaponCallback() {
  weaponDisabledCompletely = true;
  equippedGun->Object().SetActive(false);
  // Reading and clearing in one step keeps a later plain lowering from bringing this gun out
  // again. The search goes by id, not by place in the list: if the gun with id 7 is at index 2,
  // TakeWeapon gets 2.
  const int wanted = std::exchange(nextGun, kNoGun);
  for (int index = 0; index < CountOf(allGuns); ++index) {
    if (allGuns[index]->gunID == wanted) return TakeWeapon(index);
  }
}

void PlayerManager::OnRaiseWeaponCallback() {
  nextGun = kNoGun;
  isSwitching = false;
}

void PlayerManager::OnTriggerEnter(Collider& other) {
  if (other.Object().tag == kStandTag) nearGun = other.Object().Get<GunAtDisplay>().gunID;
}

void PlayerManager::OnTriggerExit(Collider& other) {
  if (other.Object().tag == kStandTag) nearGun = kNoGun;
}

void PlayerManager::OnMessage(std::string_view operation, const std::any& argument) {
  if (operation == "UpdateAimedPosition") UpdateAimedPosition(std::any_cast<bool>(argument));
}

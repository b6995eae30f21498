/*
 * Ties an object to one finger at a time, remembered by its id. While the component is enabled,
 * the input service's update event starts the hold, drags the object and ends the hold, and its
 * tap event is handled apart from any hold. HeldChanged reports both ends of a hold.
 */
#include "platform/input/FingerSelectable.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void FingerSelectable::Deselect() {
  // The id is cleared before the listeners run, so a Deselect from inside HeldChanged does
  // nothing.
  if (std::exchange(_finger, std::nullopt)) HeldChanged(false);
}

void FingerSelectable::OnEnable() {
  Input& input = Service<Input>();
  input.FingerUpdate.Add(*this, &FingerSelectable::Follow);
  input.FingerTap.Add(*this, [this](const Finger& finger) {
    if (IsUnder(finger)) Tapped();
  });
}

void FingerSelectable::OnDisable() {
  Service<Input>().FingerUpdate.Remove(*this);
  Service<Input>().FingerTap.Remove(*this);
  // An object disabled in mid-hold still reports that it was let go.
  Deselect();
}

void FingerSelectable::Follow(const Finger& finger) {
  if (!_finger && finger.IsActive() && (selfSelected || (finger.wentDown && IsUnder(finger)))) {
    _finger = finger.id;
    HeldChanged(true);
  }
  // An empty `_finger` equals no id, so this also stops when a HeldChanged listener has just
  // deselected the object.
  if (finger.id != _finger) return;
  if (const Camera* camera = Camera::Main(); camera && draggable) {
    const Vec3 onScreen = camera->WorldToScreen(Object().Position());
    Object().SetPosition(camera->ScreenToWorld(Vec2{onScreen} + finger.Movement(), onScreen.z));
  }
  if (finger.wentUp) Deselect();
}

bool FingerSelectable::IsUnder(const Finger& finger) const {
  const Camera* camera = Camera::Main();
  if (!camera || finger.beganOverInterface) return false;
  const auto hit = Physics::Raycast(camera->RayThrough(finger.position), Physics::kUnlimited,
                                    Physics::kRayLayers, Triggers::Include);
  return hit && hit->object->IsUnder(Object());
}

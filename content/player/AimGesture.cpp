/*
 * Follows one finger from press to release and passes it to the cover. Begin stores its id and
 * calls DownFunc, either from FollowFingers for a touch on the open view or from PressFocusButton.
 * FollowFingers then drags the view, and End calls UpFunc or AimDisable. If the cover is lost
 * meanwhile, the finger is forgotten and neither is called.
 */
#include "content/player/AimGesture.h"

#include "battle/cover/PlayerTrigger.h"
#include "battle/player/PlayerController.h"
#include "platform/camera/PitchYawController.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"

// Before the components' steps, so that the view turns in the frame of the drag.
void AimGesture::OnWake() {
  RunEveryFrame(Phase::Callbacks, *this, [this] { FollowFingers(); });
}

void AimGesture::PressFocusButton(Vec2 screenPoint) {
  PlayerTrigger* cover = Cover();
  if (!cover) return;
  // The button reports only a point, so the finger is found by its exact position. FollowFingers
  // skips this touch, as it began over the interface.
  for (const Finger& finger : Service<Input>().Fingers()) {
    if (!finger.wentDown || finger.position != screenPoint) continue;
    player->SetFocusActive(true);
    return Begin(finger, *cover);
  }
}

void AimGesture::FollowFingers() {
  PlayerTrigger* cover = Cover();
  if (!cover) return _finger.reset();
  for (const Finger& finger : Service<Input>().Fingers()) {
    if (!_finger && finger.wentDown && !finger.beganOverInterface) Begin(finger, *cover);
    // An empty _finger equals no id, so nothing is dragged before Begin; a finger just begun is
    // dragged in the same pass.
    if (finger.id != _finger) continue;
    cover->_pitchYaw->Drag(finger);
    if (finger.wentUp) End(finger, *cover);
  }
}

void AimGesture::Begin(const Finger& finger, PlayerTrigger& cover) {
  _finger = finger.id;
  cover.DownFunc();
}

void AimGesture::End(const Finger& finger, PlayerTrigger& cover) {
  _finger.reset();
  if (!player->_focusActive) return;
  const UiHit hit = Service<Interface>().HitAt(finger.position);
  const bool onCancelButton = hit.object && hit.object->IsUnder(*player->aimCancelButton);
  // Aiming low and to the right brings the finger there by chance. A finger lost with the focus fires
  // nothing.
  if (finger.cancelled || (onCancelButton && !player->IsOnTarget())) {
    player->AimDisable();
  } else {
    cover.UpFunc();
  }
}

PlayerTrigger* AimGesture::Cover() const {
  const bool fights =
      !player->PlayerIsMoving && !player->IsDead && !player->Success && !player->_slowMotionLastBulletActive;
  return fights ? player->_currentPlayerTrigger.Get() : nullptr;
}

/*
 * Follows each finger from press to release through a Hold, which remembers where it came down and
 * which control it belongs to. RouteFingers runs press, move and release in that order, so a
 * finger that does all three within one frame is still handled fully. A drag that leaves the
 * tapping range is offered upwards from the pressed object, and the control that claims it may
 * take over the hold.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/draw/Brush.h"

namespace {

constexpr float kDragThreshold = 25;  // canvas units that a tapping finger may slip

bool Answers(const Ref<UiControl>& control) { return control && control->ActiveAndEnabled(); }

}  // namespace

void TouchRouter::RouteFingers() {
  for (const Finger& finger : Service<Input>().Fingers()) {
    if (finger.wentDown) Press(finger);
    // Looked up after Press, which may have added to the list and moved its entries.
    const auto hold = std::ranges::find(_holds, finger.id, &Hold::finger);
    if (hold == _holds.end()) continue;
    if (finger.position != hold->position) Move(*hold, finger.position);
    if (finger.wentUp) {
      Release(*hold,
              !finger.cancelled && Service<Interface>().HitAt(finger.position).control == hold->control);
      _holds.erase(hold);
    }
  }
}

void TouchRouter::Press(const Finger& finger) {
  const UiHit hit = Service<Interface>().HitAt(finger.startPosition);
  // A control serves one finger at a time. An element without a control is held all the same,
  // since a control above it may claim the drag.
  if (!hit.object || (hit.control && IsHeld(*hit.control))) return;
  const Hold& hold = _holds.emplace_back(
      Hold{finger.id, finger.startPosition, finger.startPosition, hit.object, hit.control});
  if (hit.control) Guarded(hit.control, [&] { hit.control->OnPress(TouchOn(*hit.control, hold)); });
}

void TouchRouter::Move(Hold& hold, Vec2 position) {
  hold.position = position;
  // Measured in canvas units: at 2 pixels a unit, the threshold of 25 is 50 pixels.
  const float travelled = glm::distance(hold.start, position) / Service<Interface>().PixelsPerUnit();
  if (!hold.claimed && travelled > kDragThreshold) OfferDrag(hold);
  if (Answers(hold.control))
    Guarded(hold.control, [&] { hold.control->OnDrag(TouchOn(*hold.control, hold)); });
}

void TouchRouter::OfferDrag(Hold& hold) {
  for (const SceneObject* object = hold.pressed.Get(); object; object = object->Parent()) {
    const Ref<UiControl> control = object->Find<UiControl>();
    if (!Answers(control) || !control->interactable) continue;
    if (!control->ClaimsDrag(TouchOn(*control, hold).travel)) continue;

    hold.claimed = true;
    // When another finger holds the claiming control, the drag stays where it is and is not
    // offered again.
    if (control == hold.control || IsHeld(*control)) return;
    // Released as not completed, so that a button does not click when its drag becomes a scroll.
    Release(hold, false);
    hold.control = control;
    // It is pressed where the finger came down, so that no part of the drag is lost.
    Hold atStart = hold;
    atStart.position = hold.start;
    return Guarded(control, [&] { control->OnPress(TouchOn(*control, atStart)); });
  }
}

void TouchRouter::Release(const Hold& hold, bool completed) {
  // A control disabled during the hold hears no release, so it must drop its held state in
  // OnDisable.
  if (!Answers(hold.control)) return;
  Guarded(hold.control, [&] { hold.control->OnRelease(TouchOn(*hold.control, hold), completed); });
}

bool TouchRouter::IsHeld(const UiControl& control) const {
  return std::ranges::any_of(_holds, [&](const Hold& hold) { return hold.control.Get() == &control; });
}

UiTouch TouchRouter::TouchOn(const UiControl& control, const Hold& hold) {
  const Canvas* canvas = control.Object().FindInParents<Canvas>();
  if (!canvas) return {hold.position};
  const Placement placement = Placement::Flattening(canvas->ElementToPlane(control.Object()));
  const auto toLocal = [&](Vec2 screenPoint) {
    // Falls back to zero when the point misses the canvas's plane or the placement cannot be
    // undone.
    return placement.Undo(canvas->ScreenToPlane(screenPoint).value_or(Vec2{0})).value_or(Vec2{0});
  };
  return {hold.position, toLocal(hold.position), toLocal(hold.position) - toLocal(hold.start)};
}

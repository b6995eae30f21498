/*
 * Picks one winner among the colliders on each check and compares it with the winner before.
 * Events go out only on a change, and the old selection is released before the new one is told.
 */
#include "toolkit/interaction/KRV_RaycastAreaSelector.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

void KRV_RaycastAreaSelector::Check(const std::vector<Ref<Collider>>& selectables) {
  FindWinner(selectables);
  if (_PreviousObject) {
    if (_PreviousObject == _HitObject) return;
    _PreviousObject->NotSelected(Sender());
    // The event carries the old object, so `SelectedObject` is cleared only afterwards.
    NotSelectedObjectEvent(SelectedObject);
    SelectedObject = nullptr;
  }
  if (_HitObject) SelectObject(_HitObject, _Temp);
  // Must follow `SelectObject`, which does nothing once both winners are equal.
  _PreviousObject = _HitObject;
}

void KRV_RaycastAreaSelector::SelectObject(Selection Value, Ref<SceneObject> Obje) {
  if (_HitObject == _PreviousObject) return;
  Value->Selected(Sender());
  SelectedObject = Obje;
  SelectedObjectEvent(Obje);
}

void KRV_RaycastAreaSelector::FindWinner(const std::vector<Ref<Collider>>& selectables) {
  _HitObject = {};
  // The view swings twice as far as the selector's own object is turned.
  const Vec3 view = Normalized(Object().Rotation() * Object().Forward());
  // Starting at 0 rules out whatever lies 90 degrees or more off the view.
  float bestScore = 0;
  for (const Ref<Collider>& collider : selectables) {
    const Selection candidate = collider ? Selection::Within(collider->Object()) : Selection{};
    if (!candidate) continue;
    const Vec3 position = collider->Object().Position();
    const Vec3 offset = position - _SelectSourceObject->Position();
    // The cosine of the angle off the view: 1 straight ahead, 0.5 at 60 degrees.
    const float score = glm::dot(view, Normalized(offset));
    // `CanSee` comes first, so `LineCastCheck` is refreshed for each candidate, even while the
    // component is disabled.
    const bool eligible = CanSee(position) && LookPercentage > threshold && !DisableComponent &&
                          glm::length(offset) < MaxDistance;
    // On a tie the earlier collider stays the winner.
    if (!eligible || score <= bestScore) continue;
    bestScore = score;
    _HitObject = candidate;
    _Temp = collider->Object();
  }
}

bool KRV_RaycastAreaSelector::CanSee(Vec3 position) {
  const Vec3 eye = _SelectHeadObject->Position();
  LineCastCheck = Physics::LineCast(eye, position, lineCastMask).has_value();
  return !LineCastCheck && AngleBetween(_SelectHeadObject->Forward(), position - eye) < AngleGrab;
}

/*
 * Casts one ray per call and remembers the selectable it struck in `_HitObject`. Comparing that
 * with the next strike shows when the old selection must be told that it has ended.
 */
#include "toolkit/interaction/KRV_Raycast.h"

#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/health/Damage.h"
#include "toolkit/policy/KRV_Policy.h"

void KRV_Raycast::RayCastIt() {
  const Ray ray{Object().Position(), Object().Rotation() * Direction};
  if (const auto hit = Physics::Raycast(ray, MaxDistance, _LayerMask)) {
    Strike(*hit);
  } else {
    Miss();
  }
}

void KRV_Raycast::Miss() {
  if (!_HitObject) return;
  // Must come before the reset, since it calls through `_HitObject`.
  TellDeselected();
  NotHit();
  _HitObject = {};
}

void KRV_Raycast::Strike(const RayHit& hit) {
  const Selection target = Selection::Within(*hit.object);
  if (!KRV_Policy::Check(*hit.object, Policy)) {
    if (target) Select(target, hit.point);
    if (auto* victim = hit.object->FindInChildren<IDamageble<Ref<SceneObject>, Vec3, Vec3>>()) {
      victim->Damage(Sender(), hit.point, hit.normal);
    }
    HitThisPointContinues(hit.point);
  }
  // After `Select` the two are equal and nothing happens. This drops the old selection when the
  // ray strikes something blocked or without a selectable.
  if (RaycastSelect && _HitObject && _HitObject != target) {
    TellDeselected();
    _HitObject = {};
  }
}

void KRV_Raycast::Select(Selection target, Vec3 point) {
  // The first selection after a miss skips this block, as nothing is held yet.
  if (_HitObject && _HitObject != target) {
    TellDeselected();
    HitThis(Sender());
    HitThisPointOnce(point);
  }
  _HitObject = target;
  if (RaycastSelect) target->Selected(Sender());
}

void KRV_Raycast::TellDeselected() {
  if (RaycastSelect) _HitObject->NotSelected(Sender());
}

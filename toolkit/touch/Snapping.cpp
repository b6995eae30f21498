/*
 * Settles a released object on a zone's snap point and reports what happens through events. The
 * trigger steps keep a list of zones, and in each frame `SnapPickable` first leaves the zone
 * chosen the frame before if it is held, then picks the nearest listed one and shows its preview,
 * settles in it or frees it. Both classes write `_ZoneFull`, while `EnterOnce` keeps `Enter` from
 * repeating before an `Exit`.
 */
#include "toolkit/touch/Snapping.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/policy/KRV_Policy.h"
#include "toolkit/values/KRV_Math.h"

void SnapTargetZone::OnStart() { _Rend = GhostVisible->Find<MeshRenderer>(); }

void SnapTargetZone::SnapZoneEnter(SnapPickable& ThisObjectEnter) {
  _ZoneFull = true;
  if (EnterOnce) return;
  Enter();
  // This only reports whether the kind belongs here; `SettleIn` carries on whatever the answer.
  ThisObjectEnter.CheckPolicy(*this);
  EnterOnce = true;
}

void SnapTargetZone::SnapZoneExit(SnapPickable& /*ThisObjectEnter*/) {
  if (!EnterOnce || !_ZoneFull) return;
  Exit();
  EnterOnce = false;
}

void SnapTargetZone::GhostVisibilityCheck(bool Value, const std::string& obj) {
  GhostVisible->SetActive(Value);
  // A zone without a list of kinds has nothing to judge by, so its preview keeps its colour.
  if (!GhostVisibilityColor || !Value || SnapPolicy.empty()) return;
  const bool accepted = std::ranges::find(SnapPolicy, obj) != SnapPolicy.end();
  _Rend->MaterialAt(0).SetColor("_Color", accepted ? AcceptColor : DeniedColor);
}

void SnapPickable::ChangePicked(bool Value) {
  if (Value) {
    Object().MoveBy(Offset);
    Object().SetEuler(Rotation);
    SnapZone = false;
  }
  Picked = Value;
}

void SnapPickable::CheckPolicy(const SnapTargetZone& Zone) {
  for (const std::string& kind : Zone.SnapPolicy) {
    if (kind == SnapPolicy) {
      Log::Info("Correct");
      return SnappedCorrectArea();
    }
    SnappedWrongArea();
    Log::Info("Wrong");
  }
}

void SnapPickable::OnFrame() {
  if (ClosestZone && Picked) {
    auto& previous = ClosestZone->Get<SnapTargetZone>();
    previous.SnapZoneExit(*this);
    // The old preview is hidden before the choice below, so none is left behind when another zone
    // becomes the nearest. If the same zone is chosen and free, it is shown again in this frame.
    previous.GhostVisibilityCheck(false, SnapPolicy);
    SnappedAreaExit();
  }
  std::erase(ZoneArea, Ref<SceneObject>{});
  ClosestZone = ZoneArea.empty() ? nullptr : KRV_Math::GetClosestFromList(ZoneArea, Object());
  if (!ClosestZone) return;

  auto& zone = ClosestZone->Get<SnapTargetZone>();
  if (!zone._ZoneFull) {
    zone.GhostVisibilityCheck(true, SnapPolicy);
    // Settling marks the zone full, so an object at rest does not settle again in the next frame.
    if (!Picked) SettleIn(zone);
  } else if (Picked) {
    // Freed only now, because `SnapZoneExit` above raises `Exit` only while the zone is still
    // full.
    zone._ZoneFull = false;
  }
}

void SnapPickable::OnTriggerEnter(Collider& other) {
  const SnapTargetZone* zone = AllowedZone(other);
  if (zone && !zone->_ZoneFull) ZoneArea.emplace_back(other.Object());
}

void SnapPickable::OnTriggerExit(Collider& other) {
  SnapTargetZone* zone = AllowedZone(other);
  if (!zone) return;
  if (zone == CurrentZone.Get()) {
    zone->_ZoneFull = false;
    zone->GhostVisibilityCheck(false, SnapPolicy);
  }
  const auto listed = std::ranges::find(ZoneArea, Ref{other.Object()});
  // A zone that was full on entry was never listed, and erasing the end iterator would be
  // undefined.
  if (listed != ZoneArea.end()) ZoneArea.erase(listed);
}

SnapTargetZone* SnapPickable::AllowedZone(const Collider& collider) const {
  const bool allowed = Policy && !KRV_Policy::Check(collider.Object(), Policy);
  return allowed ? collider.Object().Find<SnapTargetZone>() : nullptr;
}

void SnapPickable::SettleIn(SnapTargetZone& zone) {
  zone.SnapZoneEnter(*this);
  CurrentZone = zone;
  SnappedAreaEnter();
  // A kinematic body is not moved by forces, so physics does not pull it off the snap point.
  if (auto* body = Object().Find<RigidBody>()) body->SetKinematic(true);
  Object().SetPosition(zone._SnapZonePoint->Position());
  Object().SetRotation(zone._SnapZonePoint->Rotation());
  zone.GhostVisibilityCheck(false, SnapPolicy);
}

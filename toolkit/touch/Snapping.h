// Drag and snap: an object that is let go inside zones' triggers settles in the nearest free one.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class KRV_Policy;
class MeshRenderer;
class SnapPickable;

class SnapTargetZone : public Component {
 public:
  bool _ZoneFull = false;
  Ref<SceneObject> _SnapZonePoint;
  Ref<SceneObject> GhostVisible;        // a preview, shown while an object is held over the zone
  std::vector<std::string> SnapPolicy;  // the kinds that belong here
  bool GhostVisibilityColor = false;    // the preview's colour tells whether the held kind does
  Color AcceptColor = kWhite;
  Color DeniedColor{1, 0, 0, 1};
  Event<> Enter;
  Event<> Exit;
  bool EnterOnce = false;  // between `Enter` and `Exit`
  Ref<MeshRenderer> _Rend;

  void SnapZoneEnter(SnapPickable& ThisObjectEnter);
  void SnapZoneExit(SnapPickable& ThisObjectEnter);
  void GhostVisibilityCheck(bool Value, const std::string& obj);

 private:
  void OnStart() override;
};

class SnapPickable : public Component, public TriggerListener {
 public:
  bool Picked = false;
  bool ZoneTouch = false;
  bool SnapZone = false;
  Ref<KRV_Policy> Policy;  // which triggers count; without one, none does
  // How it is lifted and turned when it is picked.
  Vec3 Offset{0};
  Vec3 Rotation{0};
  std::string SnapPolicy = "Everything";  // its kind
  Ref<SnapTargetZone> CurrentZone;
  std::vector<Ref<SceneObject>> ZoneArea;  // the zones that it is inside
  Ref<SceneObject> ClosestZone;
  Event<> SnappedAreaEnter;
  Event<> SnappedAreaExit;  // in every frame in which it is held near a zone
  Event<> SnappedCorrectArea;
  Event<> SnappedWrongArea;  // for each of the zone's kinds before its own

  void ChangePicked(bool Value);
  void CheckPolicy(const SnapTargetZone& Zone);

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  SnapTargetZone* AllowedZone(const Collider& collider) const;
  void SettleIn(SnapTargetZone& zone);
};

// A ray from its object that selects and damages what it strikes, each time it is cast.
#pragma once

#include "platform/scene/Layers.h"
#include "toolkit/interaction/Selectable.h"

class KRV_Policy;
struct RayHit;

class KRV_Raycast : public Component {
 public:
  Ref<SceneObject> SendThis;  // named as the sender in place of its own object
  LayerMask _LayerMask;
  Vec3 Direction = kUp;  // in its object's own frame
  float MaxDistance = 0;
  bool RaycastSelect = true;  // whether selectables are told
  Ref<KRV_Policy> Policy;
  // These two only when the ray slides from one selectable straight onto another. `HitThis` carries the
  // sender.
  KRVEventGameObject HitThis;
  KRVEventVector3 HitThisPointOnce;
  KRVEventVector3 HitThisPointContinues;
  // When it slides off its selection into nothing.
  Event<> NotHit;
  Selection _HitObject;

  void RayCastIt();

 private:
  Ref<SceneObject> Sender() const { return SendThis ? SendThis : Ref{Object()}; }
  void Miss();
  void Strike(const RayHit& hit);
  void Select(Selection target, Vec3 point);
  void TellDeselected();
};

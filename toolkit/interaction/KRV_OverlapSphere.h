// Reports the colliders around a point whenever it is asked to.
#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class KRV_OverlapSphere : public Component {
 public:
  float Radius = 1;
  LayerMask OnlyCollideThisLayers;
  KRVEventColliderArray SelectedColliders;

  void SelectRadius(Vec3 center) {
    SelectedColliders(Physics::OverlapSphere(center, Radius, OnlyCollideThisLayers));
  }
};

// Turns what fingers do, while it is enabled, into events with their screen positions as (x, y, 0).
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class TouchInput : public Component {
 public:
  bool Touching = false;  // one flag for all fingers: any that lifts clears it
  KRVEventVector3 TouchDownPoint;
  KRVEventVector3 TouchUpPoint;
  KRVEventVector3 TouchUpdatePoint;
  KRVEventVector3 TouchFingerTabPoint;
  KRVEventVector3 TouchFingerSwipePoint;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A relay that raises its event, with the force, when a joint on its object breaks.
#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class JointBreakEvent : public Component, public JointListener {
 public:
  KRVEventFloat BreakEvent;

 private:
  void OnJointBreak(float force) override { BreakEvent(force); }
};

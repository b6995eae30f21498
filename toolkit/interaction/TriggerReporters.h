// Components that turn the news of a trigger into events, each with the other collider's object.
#pragma once

#include <string>

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class KRV_Policy;

class KRV_TriggerStay : public Component, public TriggerListener {
 public:
  Ref<KRV_Policy> Policy;
  KRVEventGameObject TriggerStay;

 private:
  void OnTriggerStay(Collider& other) override;
};

namespace KRV_Tools::Tools {

class KRV_Trigger : public Component, public TriggerListener {
 public:
  Ref<KRV_Policy> Policy;
  KRVEventGameObject TriggerEnter;
  KRVEventGameObject TriggerExit;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// Reports only objects that carry its tag.
class KRV_TriggerTag : public Component, public TriggerListener {
 public:
  std::string Tag;
  KRVEventGameObject TriggerEnter;
  KRVEventGameObject TriggerExit;

  void DebugTest();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace KRV_Tools::Tools

using KRV_Tools::Tools::KRV_Trigger;
using KRV_Tools::Tools::KRV_TriggerTag;

// The named-event bus: an asset that declares event names, and the components that listen and raise on it.
// A name that the asset does not declare reaches nobody.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class KRV_EventManagerListener;

// One declared name.
struct EventsType {
  // The designer's test: raises the name on every entry that is marked as having no payload.
  void TestEvent() const;

  std::string EventName;
  bool Debug = false;
  std::vector<Ref<KRV_EventManagerListener>> Eventlistener;  // in the order they registered
};

class KRV_EventManager : public Asset {
 public:
  void TriggerEventNone(std::string_view Value);
  void TriggerEventFloat(std::string_view EventName, float Value);
  void TriggerEventInt(std::string_view EventName, int Value);
  void TriggerEventGameObject(std::string_view EventName, Ref<SceneObject> Value);
  void TriggerEventString(std::string_view EventName, std::string Value);
  void TriggerEventBool(std::string_view EventName, bool Value);
  void TriggerEventCustom(std::string_view EventName, Ref<Referent> Value);

  // A listener added twice hears each raise twice.
  void AddListener(std::string_view Value, KRV_EventManagerListener& listener);
  void RemoveListener(std::string_view Value, KRV_EventManagerListener& listener);

  std::vector<EventsType> Events;

 private:
  template <class Deliver>
  void Dispatch(std::string_view eventName, Deliver deliver);
};

// What a listener does about one name: an event for each kind of payload.
struct Listenerlist {
  enum class ParameterType { Int, Float, String, GameObject, Bool, Custom, None };

  std::string EventName;
  ParameterType Parameters = ParameterType::None;  // read only by the designer's test
  Event<> NoneEvent;
  KRVEventFloat FloatEvent;
  KRVEventInt IntEvent;
  KRVEventGameObject GameObjectEvent;
  KRVEventString StringEvent;
  KRVEventBool BoolEvent;
  Event<Ref<Referent>> ObjectEvent;
};

// Registered under the names of its entries while it is enabled. Only its first entry of a name is raised.
class KRV_EventManagerListener : public Component {
 public:
  KRV_EventManagerListener() = default;
  explicit KRV_EventManagerListener(Ref<KRV_EventManager> bus) : EventManager(bus) {}

  // For wiring before it wakes: the entry of that name, made when there is none yet.
  Listenerlist& Entry(std::string_view EventName);

  void TriggerEventNone(std::string_view EventName);
  void TriggerEventFloat(float Value, std::string_view EventName);
  void TriggerEventInt(int Value, std::string_view EventName);
  void TriggerEventGameObject(Ref<SceneObject> Value, std::string_view EventName);
  void TriggerEventString(std::string Value, std::string_view EventName);
  void TriggerEventBool(bool Value, std::string_view EventName);
  void TriggerEventCustom(Ref<Referent> Value, std::string_view EventName);

  Ref<KRV_EventManager> EventManager;
  std::vector<Listenerlist> EventListeners;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Raises its own name on the bus with the payload of whichever event it is wired to.
class KRV_EventTriggerParamater : public Component {
 public:
  void EventFire(float Value) { EventManager->TriggerEventFloat(EventName, Value); }
  void EventFired(int Value) { EventManager->TriggerEventInt(EventName, Value); }
  void EventFired(Ref<SceneObject> Value) { EventManager->TriggerEventGameObject(EventName, Value); }
  void EventFired(std::string Value) { EventManager->TriggerEventString(EventName, std::move(Value)); }
  void EventFired(bool Value) { EventManager->TriggerEventBool(EventName, Value); }
  void EventFired(Ref<Referent> Value) { EventManager->TriggerEventCustom(EventName, Value); }

  std::string EventName;
  Ref<KRV_EventManager> EventManager;
};

/*
 * Routes a raise by name: the bus finds the declared entry and calls the listeners registered
 * there in order, and each listener raises the event for that kind of payload in its own entry of
 * the name. Listeners register on enabling and leave on disabling, once for each of their entries.
 * Names are compared exactly, and an unknown one is ignored on both sides without a report.
 */
#include "toolkit/events/KRV_EventManager.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace {

using Listener = KRV_EventManagerListener;

// Null when there is no such name. The pointer leads into the vector, so it must not be kept
// across anything that adds or removes entries.
template <class Entry>
Entry* FirstNamed(std::vector<Entry>& entries, std::string_view eventName) {
  const auto entry = std::ranges::find(entries, eventName, &Entry::EventName);
  return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

void EventsType::TestEvent() const {
  // Walks a copy of the list, so listeners that register or leave during the test do not disturb
  // the loop.
  for (const Ref<Listener>& listener : std::vector{Eventlistener}) {
    for (const Listenerlist& entry : listener->EventListeners) {
      if (entry.EventName == EventName && entry.Parameters == Listenerlist::ParameterType::None) {
        listener->TriggerEventNone(EventName);
      }
    }
  }
}

// By position over the live list: a listener that registers meanwhile is called too, and one that leaves
// shifts the later ones forward.
template <class Deliver>
void KRV_EventManager::Dispatch(std::string_view eventName, Deliver deliver) {
  const EventsType* declared = FirstNamed(Events, eventName);
  if (!declared) return;
  // The size is read again at every step, which lets the list change length during a delivery.
  for (size_t i = 0; i < declared->Eventlistener.size(); ++i) deliver(*declared->Eventlistener[i]);
}

void KRV_EventManager::TriggerEventNone(std::string_view Value) {
  Dispatch(Value, [&](Listener& listener) { listener.TriggerEventNone(Value); });
}

void KRV_EventManager::TriggerEventFloat(std::string_view EventName, float Value) {
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventFloat(Value, EventName); });
}

void KRV_EventManager::TriggerEventInt(std::string_view EventName, int Value) {
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventInt(Value, EventName); });
}

void KRV_EventManager::TriggerEventGameObject(std::string_view EventName, Ref<SceneObject> Value) {
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventGameObject(Value, EventName); });
}

void KRV_EventManager::TriggerEventString(std::string_view EventName, std::string Value) {
  // Value is copied for each listener; moving it would leave the later ones without the text.
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventString(Value, EventName); });
}

void KRV_EventManager::TriggerEventBool(std::string_view EventName, bool Value) {
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventBool(Value, EventName); });
}

void KRV_EventManager::TriggerEventCustom(std::string_view EventName, Ref<Referent> Value) {
  Dispatch(EventName, [&](Listener& listener) { listener.TriggerEventCustom(Value, EventName); });
}

void KRV_EventManager::AddListener(std::string_view Value, Listener& listener) {
  // Names are declared in the asset alone: registering under an undeclared one does nothing rather
  // than adding it.
  if (EventsType* declared = FirstNamed(Events, Value)) declared->Eventlistener.emplace_back(listener);
}

void KRV_EventManager::RemoveListener(std::string_view Value, Listener& listener) {
  EventsType* declared = FirstNamed(Events, Value);
  if (!declared) return;
  // Takes out one registration a call, the earliest, so a listener added twice must be removed
  // twice.
  const auto place = std::ranges::find(declared->Eventlistener, Ref{listener});
  if (place != declared->Eventlistener.end()) declared->Eventlistener.erase(place);
}

Listenerlist& Listener::Entry(std::string_view EventName) {
  Listenerlist* entry = FirstNamed(EventListeners, EventName);
  // The reference holds until the next new name: appending may move the entries to other storage.
  return entry ? *entry : EventListeners.emplace_back(Listenerlist{.EventName = std::string{EventName}});
}

void Listener::OnEnable() {
  // Entries made after this point are not registered until the listener is next enabled.
  for (const Listenerlist& entry : EventListeners) EventManager->AddListener(entry.EventName, *this);
}

void Listener::OnDisable() {
  for (const Listenerlist& entry : EventListeners) EventManager->RemoveListener(entry.EventName, *this);
}

void Listener::TriggerEventNone(std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->NoneEvent();
}

void Listener::TriggerEventFloat(float Value, std::string_view EventName) {
  // Payload kinds do not convert: a float raise reaches FloatEvent alone, even when the entry's
  // Parameters names another kind.
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->FloatEvent(Value);
}

void Listener::TriggerEventInt(int Value, std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->IntEvent(Value);
}

void Listener::TriggerEventGameObject(Ref<SceneObject> Value, std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->GameObjectEvent(Value);
}

void Listener::TriggerEventString(std::string Value, std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->StringEvent(Value);
}

void Listener::TriggerEventBool(bool Value, std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->BoolEvent(Value);
}

void Listener::TriggerEventCustom(Ref<Referent> Value, std::string_view EventName) {
  if (Listenerlist* entry = FirstNamed(EventListeners, EventName)) entry->ObjectEvent(Value);
}

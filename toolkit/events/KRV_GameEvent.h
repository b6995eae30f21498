// Event assets: an event that components of any scene can raise, and the components that respond to it.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

template <class... Payload>
class GameEventListener;

template <class... Payload>
class GameEvent : public Asset {
 public:
  using Listener = GameEventListener<Payload...>;

  // Calls the listeners from the last registered to the first, but none that has left meanwhile.
  void Raise(Payload... Value) {
    const std::vector<Ref<Listener>> listeners = eventListeners;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
      if (IsRegistered(*listener)) (*listener)->OnEventRaised(Value...);
    }
  }
  void RegisterListener(Listener& listener) {
    if (!IsRegistered(listener)) eventListeners.emplace_back(listener);
  }
  void UnregisterListener(Listener& listener) { std::erase(eventListeners, Ref{listener}); }

  std::vector<Ref<Listener>> eventListeners;

 private:
  bool IsRegistered(Ref<Listener> listener) const { return std::ranges::count(eventListeners, listener) > 0; }
};

// Registered while it is enabled.
template <class... Payload>
class GameEventListener : public Component {
 public:
  void OnEventRaised(Payload... Value) {
    if (Object().ActiveInHierarchy()) Response(Value...);
  }

  Ref<GameEvent<Payload...>> Event;
  ::Event<Payload...> Response;

 private:
  void OnEnable() override { Event->RegisterListener(*this); }
  void OnDisable() override { Event->UnregisterListener(*this); }
};

using KRV_GameEvent = GameEvent<>;
using KRV_GameEventListener = GameEventListener<>;
using KRV_GameEventFloat = GameEvent<float>;
using KRV_GameEventFloatListener = GameEventListener<float>;
using KRV_GameEventGameObject = GameEvent<Ref<SceneObject>>;
using KRV_GameEventGameObjectListener = GameEventListener<Ref<SceneObject>>;
using KRV_GameEventInt = GameEvent<int>;
using KRV_GameEventIntListener = GameEventListener<int>;

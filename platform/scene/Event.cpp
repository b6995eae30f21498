/*
 * Keeps the listeners in one shared list, wired ones first, and copies it before a change if a
 * raise is still walking it. A listener added during a raise thus waits for the next one, while
 * one removed or disabled may still be called in this one. Owners are checked at the time of the
 * call, so a lapsed one is skipped even then.
 */
#include "platform/scene/Event.h"

#include <algorithm>
#include <stdexcept>

void EventBase::Remove(const Referent& owner) {
  std::erase_if(Editable(), [&](const Listener& each) { return !each.wired && each.owner == owner; });
}

void EventBase::RemoveMethod(const Referent& owner, MethodKey method) {
  // Fixed arguments aren't part of the key, so this removes the operation whatever arguments it
  // was added with.
  std::erase_if(Editable(), [&](const Listener& each) {
    return !each.wired && each.owner == owner && each.method == method;
  });
}

void EventBase::Clear() {
  std::erase_if(Editable(), [](const Listener& each) { return !each.wired; });
}

int EventBase::WiredCount() const {
  return _listeners ? static_cast<int>(std::ranges::count_if(*_listeners, &Listener::wired)) : 0;
}

void EventBase::SetWiredEnabled(int index, bool enabled) {
  if (index < 0 || index >= WiredCount()) throw std::out_of_range("no such wired listener");
  Editable()[index].enabled = enabled;
}

void EventBase::Insert(const Referent& owner, MethodKey method, bool wired, Handler handler) {
  std::vector<Listener>& listeners = Editable();
  // Lapsed wired listeners stay, so that the others keep their index.
  std::erase_if(listeners, [](const Listener& each) { return !each.wired && !each.owner; });
  // With two wired listeners and one from code, a new wired one goes to index 2, ahead of the one
  // from code.
  const auto place = wired ? listeners.begin() + WiredCount() : listeners.end();
  listeners.insert(place, {owner, method, std::move(handler), wired});
}

bool EventBase::Holds(const Referent& owner, MethodKey method) const {
  return _listeners && std::ranges::any_of(*_listeners, [&](const Listener& each) {
           return !each.wired && each.owner == owner && each.method == method;
         });
}

void EventBase::Dispatch(const void* payload) const {
  // Holding this copy of the pointer raises the use count, which is what makes Editable clone the
  // list.
  const auto snapshot = _listeners;
  if (!snapshot) return;
  for (const Listener& listener : *snapshot) {
    if (listener.enabled && listener.owner) Guarded(listener.owner, [&] { listener.handler(payload); });
  }
}

std::vector<EventBase::Listener>& EventBase::Editable() {
  if (!_listeners) {
    _listeners = std::make_shared<std::vector<Listener>>();
  } else if (_listeners.use_count() > 1) {
    _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
  }
  return *_listeners;
}

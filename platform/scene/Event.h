// An event with two lists of listeners: those wired by content, which run first and stay when code clears the
// event, and those added by code. Every listener has an owner and lapses with it.
//
//   health.Dead.Wire(enemy, &EnemyController::EnemyDead);        // an operation of the owner
//   blast.Exploded.Wire(barrel, &SceneObject::SetActive, false); // with fixed arguments
//   flight.CompletedTransfer.Add(*this, [this] { Credit(); });   // a lambda
//
// A listener takes the event's payload or leaves it out. A lambda may hold its owner by reference, and
// anything that can be destroyed before the owner as a `Ref`.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Guard.h"
#include "platform/scene/Ref.h"

// The part of an event that does not depend on its payload.
class EventBase {
 public:
  // Removes every listener that `owner` added by code.
  void Remove(const Referent& owner);
  template <class Method>
  void Remove(const Referent& owner, Method method) {
    RemoveMethod(owner, KeyOf(method));
  }
  // Removes all listeners added by code.
  void Clear();

  int WiredCount() const;
  // `index` counts the wired listeners in the order of their wiring.
  void SetWiredEnabled(int index, bool enabled);

 protected:
  using Handler = std::function<void(const void* payload)>;
  // Tells one operation from another; all zeros for a lambda.
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  template <class Method>
  static MethodKey KeyOf([[maybe_unused]] const Method& method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  void Insert(const Referent& owner, MethodKey method, bool wired, Handler handler);
  bool Holds(const Referent& owner, MethodKey method) const;
  void Dispatch(const void* payload) const;

 private:
  struct Listener {
    Ref<const Referent> owner;
    MethodKey method;
    Handler handler;
    bool wired;
    bool enabled = true;
  };

  void RemoveMethod(const Referent& owner, MethodKey method);
  std::vector<Listener>& Editable();

  // Shared with the raises under way, which keep walking the list as it was when they began.
  std::shared_ptr<std::vector<Listener>> _listeners;
};

template <class... Payload>
class Event : public EventBase {
 public:
  template <class Owner, class Call, class... Fixed>
  void Wire(Owner& owner, Call call, Fixed... fixed) {
    Insert(owner, KeyOf(call), true, Bind(owner, call, std::move(fixed)...));
  }

  template <class Owner, class Call, class... Fixed>
  void Add(Owner& owner, Call call, Fixed... fixed) {
    Insert(owner, KeyOf(call), false, Bind(owner, call, std::move(fixed)...));
  }

  // Adds the operation unless the owner has added it already.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void AddOnce(Owner& owner, Method method) {
    if (!Holds(owner, KeyOf(method))) Add(owner, method);
  }

  void operator()(Payload... payload) const {
    const Arguments arguments{payload...};
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<Payload&...>;

  template <class Owner, class Call, class... Fixed>
  static Handler Bind([[maybe_unused]] Owner& owner, Call call, Fixed... fixed) {
    if constexpr (std::is_member_function_pointer_v<Call>) {
      return Adapt(call, &owner, std::move(fixed)...);
    } else {
      return Adapt(std::move(call), std::move(fixed)...);
    }
  }

  template <class Call, class... Leading>
  static Handler Adapt(Call call, Leading... leading) {
    return [call = std::move(call),
            ... leading = std::move(leading)]([[maybe_unused]] const void* payload) mutable {
      if constexpr (sizeof...(Payload) > 0 && std::is_invocable_v<Call&, Leading&..., Payload&...>) {
        std::apply([&](Payload&... values) { std::invoke(call, leading..., values...); },
                   *static_cast<const Arguments*>(payload));
      } else {
        std::invoke(call, leading...);
      }
    };
  }
};

// A reference that knows when its target is gone. Whatever outlives a call holds one in place of a pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

// The base of everything a `Ref` can point at: objects, components, assets and services.
class Referent {
 public:
  Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

  // How the log names it.
  virtual std::string Describe() const;

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void ThrowEmpty();

  // One generation for each slot; it moves on when the slot's holder is destroyed. Slot 0 is nobody's.
  static uint32_t* _generations;
  uint32_t _slot;
};

// `T` may be incomplete except where a `Ref` is given its target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : _target(target) {
    if (!target) return;
    _slot = static_cast<const Referent*>(target)->_slot;
    _generation = Referent::_generations[_slot];
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  // Null when empty.
  T* Get() const { return Referent::_generations[_slot] == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  // These throw when empty.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Referent::ThrowEmpty();
    return target;
  }

  // All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;

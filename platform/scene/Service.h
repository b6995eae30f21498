// Services are the runtime's one-of-a-kind parts: the preference store, the physics world, the tweens. Each
// is made when it is first asked for, unless the host or a test has installed it, and ends with the runtime,
// after the scenes and assets.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "platform/scene/Ref.h"

// The places in a frame where services do their work, in order. docs/architecture.md shows the components'
// steps between them.
enum class Phase {
  Input,
  Pointers,
  Callbacks,
  Physics,  // once in every fixed step
  Tweens,
  Navigation,
  Animation,
  InverseKinematics,  // the first after the late steps
  Bodies,             // free bodies take their pose between two fixed steps
  Cameras,
  Effects,
  Layout,
  Audio,
  Draw,
  Commit,  // after the end-of-frame routines and destruction
};

// Runs `work` in that phase of every frame for as long as `owner` lives.
void RunEveryFrame(Phase phase, const Referent& owner, std::function<void()> work);

namespace detail {

template <class T>
inline Ref<T> service;

void KeepService(std::unique_ptr<Referent> service);
[[noreturn]] void ThrowAboutService(const std::type_info& type, const char* trouble);

}  // namespace detail

template <class T, class... Args>
T& InstallService(Args&&... args) {
  if (detail::service<T>) detail::ThrowAboutService(typeid(T), "is installed already");
  auto service = std::make_unique<T>(std::forward<Args>(args)...);
  detail::service<T> = service.get();
  detail::KeepService(std::move(service));
  return *detail::service<T>;
}

// Null when nobody has made it yet.
template <class T>
T* FindService() {
  return detail::service<T>.Get();
}

template <class T>
T& Service() {
  if (T* service = FindService<T>()) return *service;
  if constexpr (std::is_default_constructible_v<T>) {
    return InstallService<T>();
  } else {
    detail::ThrowAboutService(typeid(T), "is not installed");
  }
}

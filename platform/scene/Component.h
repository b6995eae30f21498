// The base of everything that gives a scene object behaviour. A component overrides the steps it has, and
// pays only for those.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;

namespace detail {
enum Step : uint8_t { kFixedStep, kFrame, kLateFrame, kStepCount };
}

class Component : public Referent {
 public:
  SceneObject& Object() const { return *_object; }
  // Its class's name, without namespaces.
  std::string TypeName() const;
  std::string Describe() const override;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool ActiveAndEnabled() const;

  // Nothing starts while the object is inactive.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  // Delayed calls, in game time. They go on while the object is inactive. `call` is a lambda or an operation
  // of this component; `name` is a literal.
  template <class Call>
  void Invoke(std::string_view name, float delay, Call call) {
    Schedule(name, delay, 0, Bind(std::move(call)));
  }
  template <class Call>
  void InvokeRepeating(std::string_view name, float delay, float interval, Call call) {
    Schedule(name, delay, interval, Bind(std::move(call)));
  }
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  // When its object first becomes active, whether or not the component is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Before its first frame.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only after `OnWake`.
  virtual void OnDestroy() {}
  // These two reach every component of an active object.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // These two are also called while the object is asleep or inactive.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  virtual void OnChildrenChanged() {}

 private:
  friend class Hierarchy;
  friend class SceneObject;

  friend class Steps;
  friend class ComponentIndex;

  template <class T>
  static constexpr uint8_t StepsOf() {
    // An override changes the type of the pointer to the step, or hides it.
    using Inherited = void (Component::*)();
    const bool fixed = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; };
    const bool frame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
    const bool late = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
    return fixed << detail::kFixedStep | frame << detail::kFrame | late << detail::kLateFrame;
  }

  template <class Call>
  std::function<void()> Bind(Call call) {
    return call;
  }
  template <class Self>
  std::function<void()> Bind(void (Self::*operation)()) {
    return [self = static_cast<Self*>(this), operation] { (self->*operation)(); };
  }
  void Schedule(std::string_view name, float delay, float interval, std::function<void()> call);

  // Runs whichever of the wake, enable and disable steps its present state calls for.
  void Reconcile();
  void Finish();

  SceneObject* _object = nullptr;
  uint8_t _steps = 0;
  bool _enabled = true;
  bool _woken = false;
  bool _running = false;  // between its enable and disable steps
  bool _started = false;
  bool _finished = false;
  std::array<int, detail::kStepCount> _stepPlaces{-1, -1, -1};
  uint64_t _serial = 0;  // the order of creation
  int _indexPlace = 0;
  int _typeId = 0;
};

// At the end of the frame. The rest of the object stays.
void Destroy(Component& component);

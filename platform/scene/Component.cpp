/*
 * Drives a component through its life by comparing what it should be with what it was last told.
 * Reconcile makes that comparison and calls the steps that are due, and both SetEnabled and Finish
 * go through it. Routines and delayed calls are handed to shared runtime parts, with the component
 * as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Guard.h"
#include "platform/scene/RuntimeParts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeName.h"

std::string Component::TypeName() const { return NameOfType(typeid(*this)); }

std::string Component::Describe() const { return _object->Describe() + " (" + TypeName() + ")"; }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Reconcile();
}

bool Component::ActiveAndEnabled() const { return _enabled && !_finished && _object->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
  // Only the object's activity counts: a disabled component can still start routines.
  if (!_object->ActiveInHierarchy()) return {};
  return Parts().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { Parts().routines.Stop(routine); }

void Component::StopAllRoutines() { Parts().routines.StopAllOf(*this); }

void Component::Schedule(std::string_view name, float delay, float interval, std::function<void()> call) {
  Parts().invocations.Add(*this, name, delay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Parts().invocations.Cancel(*this, name); }

void Component::CancelAllInvokes() { Parts().invocations.Cancel(*this, std::nullopt); }

bool Component::IsInvoking(std::string_view name) const { return Parts().invocations.Holds(*this, name); }

void Component::Reconcile() {
  if (!_woken && !_finished && _object->ActiveInHierarchy()) {
    _woken = true;
    Guarded(this, [this] { OnWake(); });
  }
  // Compared after the wake step, which may itself have changed the state. _running flips before
  // the calls below, so a SetEnabled from within OnEnable finds it up to date.
  if (_running == ActiveAndEnabled()) return;
  _running = !_running;
  if (_running) {
    Parts().steps.Enrol(*this);
    Guarded(this, [this] { OnEnable(); });
  } else {
    Parts().steps.Withdraw(*this);
    Guarded(this, [this] { OnDisable(); });
  }
}

void Component::Finish() {
  if (std::exchange(_finished, true)) return;
  // With _finished set this can only disable, never wake or enable.
  Reconcile();
  if (_woken) Guarded(this, [this] { OnDestroy(); });
  // Last, so that look-ups still find the component during OnDestroy.
  Parts().components.Remove(*this);
}

void Destroy(Component& component) { Parts().hierarchy.Condemn(component); }

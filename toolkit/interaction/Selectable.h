// What the ray and the area selector pick: the interface, a safe hold on it, and the usual receiver.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

namespace KRV_Tools::Interface {

// The argument is the one who selects.
template <class T>
class ISelectable {
 public:
  virtual void Selected(T damageTaken) = 0;
  virtual void NotSelected(T Value) = 0;

 protected:
  ~ISelectable() = default;
};

}  // namespace KRV_Tools::Interface

using KRV_Tools::Interface::ISelectable;
using Selectable = ISelectable<Ref<SceneObject>>;

// Holds a selectable component as a `Ref` would: it tests false once that is destroyed.
class Selection {
 public:
  Selection() = default;
  Selection(Selectable* selectable) : _component(dynamic_cast<Component*>(selectable)) {}

  // The first selectable on the object or below it.
  static Selection Within(const SceneObject& object);

  explicit operator bool() const { return static_cast<bool>(_component); }
  // Throws when empty.
  Selectable* operator->() const { return &dynamic_cast<Selectable&>(*_component); }
  friend bool operator==(const Selection&, const Selection&) = default;

 private:
  Ref<Component> _component;
};

// Turns being selected into events, once for each change however often it is told.
class KRV_Selected : public Component, public Selectable {
 public:
  Ref<SceneObject> SelectedObject;
  Ref<SceneObject> Selector;
  bool SelectedNow = false;
  KRVEventGameObject SelectedEvent;
  KRVEventGameObject NotSelectedEvent;
  KRVEventGameObject OnClickedEvent;
  bool SelectOnce = false;  // the latch

  void Selected(Ref<SceneObject> Value) override;
  void NotSelected(Ref<SceneObject> Value) override;
  void OnClicked(Ref<SceneObject> Value);
};

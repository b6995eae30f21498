// A thing in a scene: a name, a pose, ordered children, and the components that make it what it is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };
// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Referent, public Transform {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // Its path from the scene's root.
  std::string Describe() const override;
  void SetLayerWithChildren(int newLayer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy.

  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  // True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  // Null puts it at the scene's root. It becomes the last child.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  // The child starts on this object's layer.
  SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
  // The live list: copy it to walk it while children may come or go.
  const std::vector<SceneObject*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  // The first of that name among itself and all below it, active or not.
  SceneObject* FindNamed(std::string_view wanted);
  int SiblingIndex() const;
  // Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  // Takes it to the scene's root, where scene loads leave it alone.
  void KeepAcrossScenes();

  // Components. `T` may also be a base class or an interface. `Find` gives null where `Get` throws.

  // On an object that is awake and active, the component wakes inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Find() const;
  template <class T>
  T& Get() const;
  template <class T>
  T& GetOrAdd();
  // From the object itself upwards.
  template <class T>
  T* FindInParents() const;
  // The object itself, active or not, and then all below it in hierarchy order.
  template <class T>
  T* FindInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const;
  // Calls `visit` with each `T` on this object. `visit` may add components.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const;

 private:
  friend class Hierarchy;

  SceneObject() = default;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void Attach(std::unique_ptr<Component> component, int typeId, uint8_t steps);
  void Erase(Component& component);
  void FinishComponents();
  // Brings the active state of this object and all below it up to date, then runs the steps that follow.
  void Reconcile();
  void SpreadActivity();
  void ReconcileComponents();
  void Link(SceneObject* parent);
  void Unlink();
  std::vector<SceneObject*>& Siblings() const;
  template <class T>
  void Collect(Inactive inactive, std::vector<T*>& found) const;

  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _asleep = false;  // being built
  bool _keptAcrossScenes = false;
  bool _dying = false;
};

// An empty object, awake from the start unless its scene is still being built.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
// An object that sleeps while `build` fills and wires it, and then wakes.
SceneObject& BuildObject(std::string name, SceneObject* parent,
                         const std::function<void(SceneObject&)>& build);
// With all below it, at the end of the frame.
void Destroy(SceneObject& object);

namespace detail {

int NextComponentTypeId();

template <class T>
int ComponentTypeId() {
  static const int id = NextComponentTypeId();
  return id;
}

}  // namespace detail

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>{component}, detail::ComponentTypeId<T>(), Component::StepsOf<T>());
  return *component;
}

template <class T>
T* SceneObject::Find() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& SceneObject::Get() const {
  T* component = Find<T>();
  if (!component) ThrowMissing(typeid(T));
  return *component;
}

template <class T>
T& SceneObject::GetOrAdd() {
  T* component = Find<T>();
  return component ? *component : Add<T>();
}

template <class T>
T* SceneObject::FindInParents() const {
  T* component = Find<T>();
  return component || !_parent ? component : _parent->FindInParents<T>();
}

template <class T>
T* SceneObject::FindInChildren(Inactive inactive) const {
  if (T* component = Find<T>()) return component;
  for (const SceneObject* child : _children) {
    if (!child->_activeSelf && inactive == Inactive::Skip) continue;
    if (T* component = child->FindInChildren<T>(inactive)) return component;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren(Inactive inactive) const {
  std::vector<T*> found;
  Collect(inactive, found);
  return found;
}

template <class T>
void SceneObject::Collect(Inactive inactive, std::vector<T*>& found) const {
  ForEach<T>([&](T& component) { found.push_back(&component); });
  for (const SceneObject* child : _children) {
    if (child->_activeSelf || inactive == Inactive::Include) child->Collect(inactive, found);
  }
}

template <class T, class Visit>
void SceneObject::ForEach(Visit&& visit) const {
  for (size_t i = 0; i < _components.size(); ++i) {
    if (T* match = dynamic_cast<T*>(_components[i].get())) visit(*match);
  }
}

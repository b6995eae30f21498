// Look-ups over the whole scene, by type and by tag. `Find` gives null where `Get` throws.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

const std::vector<SceneObject*>& RootObjects();

// Among the active objects, in hierarchy order.
SceneObject* FindTagged(std::string_view tag);
SceneObject& GetTagged(std::string_view tag);
std::vector<SceneObject*> FindAllTagged(std::string_view tag);
SceneObject* FindObjectNamed(std::string_view name);

namespace detail {

template <class T>
bool IsA(Component* component) {
  return dynamic_cast<T*>(component) != nullptr;
}

Component* FindComponent(int query, bool (*matches)(Component*), Inactive inactive);
std::vector<Component*> FindComponents(int query, bool (*matches)(Component*), Inactive inactive);
[[noreturn]] void ThrowNotInScene(const std::type_info& type);

}  // namespace detail

// The oldest component of that class.
template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
  return static_cast<T*>(detail::FindComponent(detail::ComponentTypeId<T>(), detail::IsA<T>, inactive));
}

template <class T>
T& GetInScene(Inactive inactive = Inactive::Skip) {
  T* component = FindInScene<T>(inactive);
  if (!component) detail::ThrowNotInScene(typeid(T));
  return *component;
}

// The oldest first.
template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
  std::vector<T*> found;
  for (Component* each : detail::FindComponents(detail::ComponentTypeId<T>(), detail::IsA<T>, inactive)) {
    found.push_back(static_cast<T*>(each));
  }
  return found;
}

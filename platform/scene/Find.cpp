/*
 * Answers look-ups over the scene in two ways. Tags and names are found by walking the hierarchy
 * from its roots, which skips inactive objects with all below them. Components are found through
 * the index instead, so there the order is that of creation, not of the hierarchy.
 */
#include "platform/scene/Find.h"

#include <stdexcept>

#include "platform/scene/RuntimeParts.h"
#include "platform/scene/TypeName.h"

namespace {

// The first active object for which `accept` holds.
template <class Accept>
SceneObject* Search(const std::vector<SceneObject*>& objects, const Accept& accept) {
  // Depth first: an object comes before its children, and all its descendants before its next
  // sibling. The lists are walked in place, so `accept` must not add or remove objects.
  for (SceneObject* object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    if (accept(*object)) return object;
    if (SceneObject* found = Search(object->Children(), accept)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<SceneObject*>& RootObjects() { return Parts().hierarchy.Roots(); }

SceneObject* FindTagged(std::string_view tag) {
  return Search(RootObjects(), [tag](const SceneObject& object) { return object.tag == tag; });
}

SceneObject& GetTagged(std::string_view tag) {
  SceneObject* object = FindTagged(tag);
  if (!object) throw std::logic_error("nothing in the scene is tagged " + std::string{tag});
  return *object;
}

std::vector<SceneObject*> FindAllTagged(std::string_view tag) {
  std::vector<SceneObject*> found;
  Search(RootObjects(), [&](SceneObject& object) {
    if (object.tag == tag) found.push_back(&object);
    // Refusing every object keeps the search going through the whole tree.
    return false;
  });
  return found;
}

SceneObject* FindObjectNamed(std::string_view name) {
  return Search(RootObjects(), [name](const SceneObject& object) { return object.name == name; });
}

Component* detail::FindComponent(int query, bool (*matches)(Component*), Inactive inactive) {
  return Parts().components.First(query, matches, inactive);
}

std::vector<Component*> detail::FindComponents(int query, bool (*matches)(Component*), Inactive inactive) {
  return Parts().components.All(query, matches, inactive);
}

void detail::ThrowNotInScene(const std::type_info& type) {
  throw std::logic_error("the scene has no " + NameOfType(type));
}

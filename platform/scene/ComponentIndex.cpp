/*
 * Keeps one list of components per exact class and answers a query by visiting the lists whose
 * class matches. Whether a class matches is asked once per query and then remembered. Removal
 * disturbs the order within a list, so age is read from the serial numbers given out by Add.
 */
#include "platform/scene/ComponentIndex.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

void ComponentIndex::Add(Component& component, int typeId) {
  if (typeId >= std::ssize(_byType)) _byType.resize(typeId + 1);
  component._serial = ++_created;
  component._typeId = typeId;
  component._indexPlace = static_cast<int>(_byType[typeId].size());
  _byType[typeId].push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
  std::vector<Component*>& kin = _byType[component._typeId];
  // The last one fills the gap: removing A from [A, B, C] leaves [C, B], with C now at place 0.
  // Removing the last one itself works too.
  kin.back()->_indexPlace = component._indexPlace;
  kin[component._indexPlace] = kin.back();
  kin.pop_back();
}

template <class Visit>
void ComponentIndex::ForEach(int query, Matcher matches, Inactive inactive, Visit visit) {
  if (query >= std::ssize(_typesByQuery)) _typesByQuery.resize(query + 1);
  std::vector<Match>& types = _typesByQuery[query];
  types.resize(_byType.size(), Match::Unknown);
  for (size_t type = 0; type < types.size(); ++type) {
    if (types[type] == Match::No || _byType[type].empty()) continue;
    // One sample speaks for its whole list. A query number must therefore always come with the
    // same matcher, and an empty list stays Unknown until it has a member.
    if (types[type] == Match::Unknown) types[type] = matches(_byType[type].front()) ? Match::Yes : Match::No;
    if (types[type] == Match::No) continue;
    for (Component* component : _byType[type]) {
      if (inactive == Inactive::Include || component->Object().ActiveInHierarchy()) visit(component);
    }
  }
}

Component* ComponentIndex::First(int query, Matcher matches, Inactive inactive) {
  Component* oldest = nullptr;
  ForEach(query, matches, inactive, [&](Component* component) {
    if (!oldest || component->_serial < oldest->_serial) oldest = component;
  });
  return oldest;
}

std::vector<Component*> ComponentIndex::All(int query, Matcher matches, Inactive inactive) {
  std::vector<Component*> found;
  ForEach(query, matches, inactive, [&](Component* component) { found.push_back(component); });
  std::ranges::sort(found, {}, &Component::_serial);
  return found;
}

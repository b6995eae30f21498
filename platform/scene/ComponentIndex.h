// All living components by their class, so that a look-up by type never walks the scene.
#pragma once

#include <cstdint>
#include <vector>

class Component;
enum class Inactive;

class ComponentIndex {
 public:
  // Tells whether a component is of the class looked for.
  using Matcher = bool (*)(Component*);

  void Add(Component& component, int typeId);
  void Remove(Component& component);

  // `query` is a number that stands for `matches`. The oldest component comes first.
  Component* First(int query, Matcher matches, Inactive inactive);
  std::vector<Component*> All(int query, Matcher matches, Inactive inactive);

 private:
  enum class Match : uint8_t { Unknown, Yes, No };

  template <class Visit>
  void ForEach(int query, Matcher matches, Inactive inactive, Visit visit);

  std::vector<std::vector<Component*>> _byType;
  std::vector<std::vector<Match>> _typesByQuery;
  uint64_t _created = 0;
};

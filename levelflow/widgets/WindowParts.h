// Reaches the parts of a window by child index, as its template's contract lays them out.
#pragma once

#include <initializer_list>

#include "platform/scene/SceneObject.h"

// {5, 3, 0} is child 0 of child 3 of child 5.
inline SceneObject& ChildAt(SceneObject& window, std::initializer_list<int> path) {
  SceneObject* part = &window;
  for (const int index : path) part = &part->Child(index);
  return *part;
}

template <class T>
T& PartAt(SceneObject& window, std::initializer_list<int> path) {
  return ChildAt(window, path).Get<T>();
}

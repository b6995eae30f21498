// The sample's player, arms and switcher each keep a class-wide instance for their scene: the one that woke
// last, or else the first found there.
#pragma once

#include "platform/scene/Find.h"

template <class T>
T& SceneInstance(Ref<T>& instance) {
  if (!instance) instance = GetInScene<T>();
  return *instance;
}

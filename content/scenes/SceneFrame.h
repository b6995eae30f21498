// What every scene is built in: the root tagged "LevelPrefab", the save manager and the menu controller, the
// sound and music, the layers of the interface and the loading screen. Each feature's builder takes the frame
// and adds its own part.
#pragma once

#include <array>

#include "content/Catalog.h"
#include "content/sounds/SceneSound.h"
#include "platform/scene/Find.h"
#include "platform/scene/TypeName.h"

// One canvas each, from the bottom up.
enum class UiLayer {
  Battle,
  Home,
  Results,        // the win and fail screens
  UnderCounters,  // windows that show the currencies
  Counters,
  Windows,
  Top,  // toasts, tutorials, and windows over windows
  Loading,
};

class SceneFrame {
 public:
  explicit SceneFrame(const Catalog& sceneCatalog);

  SceneObject& Layer(UiLayer layer) const { return *_layers[static_cast<size_t>(layer)]; }

  // The scene's one `T`, which is added, on an object of its own, when it is first asked for. So builders
  // wire to each other's managers in any order. Managers wake and start in the order in which they were
  // added.
  template <class T>
  T& Manager() const {
    T* manager = FindInScene<T>(Inactive::Include);
    return manager ? *manager : _managers.AddChild(NameOfType(typeid(T))).template Add<T>();
  }

  const Catalog& catalog;
  SceneObject& root;
  SceneSound sound;

 private:
  SceneObject& _managers;
  std::array<SceneObject*, static_cast<size_t>(UiLayer::Loading) + 1> _layers;
};

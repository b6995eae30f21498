// Owns the tree of scene objects: makes them, wakes them, and destroys them at the end of the frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

class Hierarchy {
 public:
  std::vector<SceneObject*>& Roots() { return _roots; }

  SceneObject& Create(std::string name, SceneObject* parent);
  SceneObject& Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);

  // Everything that `build` makes sleeps until it returns, and then wakes in hierarchy order.
  void BuildScene(const std::function<void()>& build);
  void WakeFirst(Component& component) { _firstToWake.emplace_back(component); }

  void Condemn(SceneObject& object) { _condemnedObjects.emplace_back(object); }
  void Condemn(Component& component) { _condemnedComponents.emplace_back(component); }
  void DestroyCondemned();
  // Spares what is kept across scenes.
  void DestroyScene();
  void DestroyAll();

 private:
  void DestroyTogether(const std::vector<SceneObject*>& objects);
  static void FinishTree(SceneObject& object);
  static void DeleteTree(SceneObject& object);

  std::vector<SceneObject*> _roots;
  std::vector<Ref<SceneObject>> _condemnedObjects;
  std::vector<Ref<Component>> _condemnedComponents;
  std::vector<Ref<Component>> _firstToWake;
  std::vector<SceneObject*> _sleepers;  // made while the scene is being built
  bool _buildingScene = false;
};

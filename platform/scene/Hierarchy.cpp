#include "platform/scene/Hierarchy.h"

#include <utility>

#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"

SceneObject& Hierarchy::Create(std::string name, SceneObject* parent) {
  auto& object = *new SceneObject;
  object.name = std::move(name);
  if (_buildingScene && !parent) {
    object._asleep = true;
    _sleepers.push_back(&object);
  }
  object.Link(parent);
  object.SpreadActivity();
  return object;
}

SceneObject& Hierarchy::Build(std::string name, SceneObject* parent,
                              const std::function<void(SceneObject&)>& build) {
  SceneObject& object = Create(std::move(name), parent);
  const bool sleepsWithScene = std::exchange(object._asleep, true);
  object.SpreadActivity();
  build(object);
  object._asleep = sleepsWithScene;
  object.Reconcile();
  return object;
}

void Hierarchy::BuildScene(const std::function<void()>& build) {
  _buildingScene = true;
  Guarded(nullptr, build);
  _buildingScene = false;

  // All are active before any wakes, so that a wake step finds its peers.
  const std::vector<SceneObject*> sleepers = std::exchange(_sleepers, {});
  for (SceneObject* object : sleepers) {
    object->_asleep = false;
    object->SpreadActivity();
  }
  for (const Ref<Component>& component : std::exchange(_firstToWake, {})) component->Reconcile();
  for (SceneObject* root : std::vector{_roots}) root->ReconcileComponents();
}

void Hierarchy::DestroyCondemned() {
  // A destroy step may condemn more.
  while (!_condemnedObjects.empty() || !_condemnedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_condemnedComponents, {})) {
      if (component) component->Object().Erase(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(_condemnedObjects, {})) {
      if (object) DestroyTogether({object.Get()});
    }
  }
}

void Hierarchy::DestroyScene() {
  // A destroy step may make more.
  for (;;) {
    std::vector<SceneObject*> leaving = _roots;
    std::erase_if(leaving, [](const SceneObject* root) { return root->_keptAcrossScenes; });
    if (leaving.empty()) break;
    DestroyTogether(leaving);
  }
  DestroyCondemned();
}

void Hierarchy::DestroyAll() {
  DestroyScene();
  while (!_roots.empty()) DestroyTogether(std::vector{_roots});
}

// In three rounds, so that every disable and destroy step still finds its peers.
void Hierarchy::DestroyTogether(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) object->_dying = true;
  for (SceneObject* object : objects) object->Reconcile();
  for (SceneObject* object : objects) FinishTree(*object);
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    (*object)->Unlink();
    DeleteTree(**object);
  }
}

void Hierarchy::FinishTree(SceneObject& object) {
  object._dying = true;
  object.FinishComponents();
  for (size_t i = 0; i < object._children.size(); ++i) FinishTree(*object._children[i]);
}

void Hierarchy::DeleteTree(SceneObject& object) {
  object.FinishComponents();  // those that a destroy step added
  while (!object._children.empty()) {
    SceneObject* child = object._children.back();
    object._children.pop_back();
    DeleteTree(*child);
  }
  // While the object is whole, and the later before the earlier ones that they may lean on.
  while (!object._components.empty()) {
    const std::unique_ptr<Component> last = std::move(object._components.back());
    object._components.pop_back();
  }
  delete &object;
}

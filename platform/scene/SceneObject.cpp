/*
 * Keeps the tree's links, active flags and components in step. SetActive, SetParent and Attach
 * change one fact and then call a Reconcile, which settles the flags before components react. An
 * object stands in exactly one sibling list, its parent's or the hierarchy's roots, and Siblings
 * picks which by _parent.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/RuntimeParts.h"
#include "platform/scene/TypeName.h"

std::string SceneObject::Describe() const { return _parent ? _parent->Describe() + "/" + name : name; }

void SceneObject::SetLayerWithChildren(int newLayer) {
  layer = newLayer;
  for (SceneObject* child : _children) child->SetLayerWithChildren(newLayer);
}

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  Reconcile();
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent || _dying) return;
  // IsUnder counts the object itself, so it cannot be its own parent either. A loop would keep the
  // recursive walks from ending.
  if (parent && parent->IsUnder(*this)) throw std::logic_error(Describe() + " cannot lie under itself");
  // The world pose depends on the parent, so it is read before the links change.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Unlink();
  Link(parent);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = parent ? parent->WorldScale() : Vec3{1};
    // A world scale of 6 under a parent of 2 becomes a local 3. If the parent is flat on some axis
    // there is nothing to divide by, and the local scale stays.
    if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  ForEach<Component>([keep](Component& component) { component.OnParentChanged(keep == Keep::WorldPose); });
  Reconcile();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = CreateObject(std::move(childName), this);
  child.layer = layer;
  child.SetLocalPosition(localPosition);
  return child;
}

SceneObject* SceneObject::FindNamed(std::string_view wanted) {
  if (name == wanted) return this;
  for (SceneObject* child : _children) {
    if (SceneObject* found = child->FindNamed(wanted)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C, and
  // moving it to 9 puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (_parent) _parent->ForEach<Component>(std::mem_fn(&Component::OnChildrenChanged));
}

void SceneObject::KeepAcrossScenes() {
  // Does nothing for an object already at the root, which still gets the mark.
  SetParent(nullptr);
  _keptAcrossScenes = true;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Describe() + " has no " + NameOfType(type));
}

void SceneObject::Attach(std::unique_ptr<Component> component, int typeId, uint8_t steps) {
  Component& added = *_components.emplace_back(std::move(component));
  // Owner, steps and index entry must be in place before Reconcile, which can wake the component
  // at once.
  added._object = this;
  added._steps = steps;
  Parts().components.Add(added, typeId);
  added.Reconcile();
}

void SceneObject::Erase(Component& component) {
  // Finishes while still attached, then is looked up by address, since finishing may have changed
  // the list.
  component.Finish();
  std::erase_if(_components, [&](const auto& each) { return each.get() == &component; });
}

void SceneObject::FinishComponents() {
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
}

// Flags settle for the whole subtree before any component reacts, so a component that looks at its
// relatives sees their new state. Routines are stopped in between, and only when the object went
// inactive.
void SceneObject::Reconcile() {
  const bool wasActive = _activeInHierarchy;
  SpreadActivity();
  if (_activeInHierarchy == wasActive) return;
  if (wasActive) Parts().routines.StopInactive();
  ReconcileComponents();
}

void SceneObject::SpreadActivity() {
  const bool active = _activeSelf && !_asleep && !_dying && (!_parent || _parent->_activeInHierarchy);
  // Stops where nothing changed, since the flags below depend on this one: a child already
  // switched off shields its own subtree when the parent goes off too.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (SceneObject* child : _children) child->SpreadActivity();
}

void SceneObject::ReconcileComponents() {
  // By index, because a component may add others here and so move the list's storage.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Reconcile();
  // A step may move children about, so this walks a copy. Whoever switches a child off reconciles it.
  for (SceneObject* child : std::vector{_children}) {
    if (child->_activeSelf) child->ReconcileComponents();
  }
}

void SceneObject::Link(SceneObject* parent) {
  // Must come first, since Siblings reads it to find the list to join.
  _parent = parent;
  Siblings().push_back(this);
  Invalidate();
  if (_parent) _parent->ForEach<Component>(std::mem_fn(&Component::OnChildrenChanged));
}

// Needs the object to be in its list. It leaves _parent as it was, for Link to replace.
void SceneObject::Unlink() {
  auto& siblings = Siblings();
  // From the back, where the short-lived objects are.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  if (_parent) _parent->ForEach<Component>(std::mem_fn(&Component::OnChildrenChanged));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : Parts().hierarchy.Roots();
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
  return Parts().hierarchy.Create(std::move(name), parent);
}

SceneObject& BuildObject(std::string name, SceneObject* parent,
                         const std::function<void(SceneObject&)>& build) {
  return Parts().hierarchy.Build(std::move(name), parent, build);
}

void Destroy(SceneObject& object) { Parts().hierarchy.Condemn(object); }

int detail::NextComponentTypeId() {
  // Counts from 0 across the process, in the order in which component types are first used.
  static int count = 0;
  return count++;
}

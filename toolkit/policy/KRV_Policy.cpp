/*
 * Tells whether an object is blocked by comparing its tag, component class names and layer name
 * with one list of identifiers. `Check` goes through `Find` to `TypeCheck`, which joins the chosen
 * tests with a logical or, and `operation` settles whether a match or a miss blocks. Separately,
 * enabling the component switches off collisions between its own collider and the listed ones.
 */
#include "toolkit/policy/KRV_Policy.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

void KRV_Policy::OnEnable() {
  for (const Ref<Collider>& other : IgnoreThisObject) {
    if (other) other->Object().Get<Collider>().Ignore(Object().Get<Collider>());
  }
}

bool KRV_Policy::Check(const SceneObject& obj, Ref<KRV_Policy> list) { return list && list->Find(obj); }

bool KRV_Policy::Find(const SceneObject& obj) const {
  // With `Include`, a matching object gives `true == false` and passes, while one without a match
  // gives `false == false` and is blocked.
  return TypeCheck(obj, operation == OperationTypes::Ignore);
}

bool KRV_Policy::ScriptCheck(const SceneObject& obj, bool returnState) const {
  bool carries = false;
  obj.ForEach<Component>([&](const Component& each) { carries = carries || Lists(each.TypeName()); });
  return carries == returnState;
}

bool KRV_Policy::TagCheck(const SceneObject& obj, bool returnState) const {
  return Lists(obj.tag) == returnState;
}

bool KRV_Policy::LayerCheck(const SceneObject& obj, bool returnState) const {
  return Lists(Service<LayerNames>().names.at(obj.layer)) == returnState;
}

bool KRV_Policy::TypeCheck(const SceneObject& obj, bool returnState) const {
  // A `checkType` of 0 matches nothing, so `Ignore` then blocks no object and `Include` blocks
  // every one.
  const bool matches = ((checkType & Tag) && TagCheck(obj, true)) ||
                       ((checkType & Script) && ScriptCheck(obj, true)) ||
                       ((checkType & Layer) && LayerCheck(obj, true));
  return matches == returnState;
}

// An empty identifier is a row that the designer left blank: it names no tag and no layer.
bool KRV_Policy::Lists(std::string_view identifier) const {
  return !identifier.empty() && std::ranges::find(identifiers, identifier) != identifiers.end();
}

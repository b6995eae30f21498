// The filter through which triggers, collision relays, selectors and snap zones decide which objects they
// react to. It can also switch off its object's collisions with chosen colliders.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Collider;

class KRV_Policy : public Component {
 public:
  // `Ignore` blocks the objects that match; `Include` blocks all others.
  enum class OperationTypes { Ignore = 0, Include = 1 };
  enum CheckTypes { Tag = 1, Script = 2, Layer = 4 };

  OperationTypes operation = OperationTypes::Ignore;
  int checkType = Tag;  // any combination of `CheckTypes`
  // Tags, names of component classes or names of layers.
  std::vector<std::string> identifiers{""};
  std::vector<Ref<Collider>> IgnoreThisObject;
  std::string DeveloperDescription;

  // True when `list` blocks the object. No policy blocks nothing.
  static bool Check(const SceneObject& obj, Ref<KRV_Policy> list);

  virtual bool Find(const SceneObject& obj) const;
  // Each gives `returnState` for an object that matches, and its opposite otherwise.
  virtual bool ScriptCheck(const SceneObject& obj, bool returnState) const;
  virtual bool TagCheck(const SceneObject& obj, bool returnState) const;
  virtual bool LayerCheck(const SceneObject& obj, bool returnState) const;
  virtual bool TypeCheck(const SceneObject& obj, bool returnState) const;

 private:
  void OnEnable() override;
  bool Lists(std::string_view identifier) const;
};

// An object template: a name and the function that builds a copy. A copy is built asleep and wakes, fully
// wired and in its place, inside the call that makes it.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/scene/Asset.h"

class SceneObject;

class ObjectTemplate : public Asset {
 public:
  using Builder = std::function<void(SceneObject&)>;

  explicit ObjectTemplate(Builder builder) : _builder(std::move(builder)) {}

  // The copy bears the template's name and keeps the local pose that the builder gives it.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
  // The copy wakes only when it is first activated.
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

  // Builds into an object that exists already, as a scene does that places the template.
  void BuildInto(SceneObject& object) const { _builder(object); }

 private:
  Builder _builder;
};

ObjectTemplate& CreateTemplate(std::string name, ObjectTemplate::Builder builder);

/*
 * Turns a template into live objects by wrapping its builder in BuildObject; the variants add
 * their own steps after the builder, while the copy still sleeps.
 */
#include "platform/scene/ObjectTemplate.h"

#include "platform/scene/SceneObject.h"

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  return BuildObject(name, parent, _builder);
}

SceneObject& ObjectTemplate::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
  return BuildObject(name, parent, [&](SceneObject& copy) {
    _builder(copy);
    // Follows the builder, so this pose replaces the one it set.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

SceneObject& ObjectTemplate::InstantiateInactive(SceneObject* parent) const {
  return BuildObject(name, parent, [&](SceneObject& copy) {
    _builder(copy);
    // Switched off before the build ends, so nothing wakes then.
    copy.SetActive(false);
  });
}

ObjectTemplate& CreateTemplate(std::string name, ObjectTemplate::Builder builder) {
  return CreateAsset<ObjectTemplate>(std::move(name), std::move(builder));
}

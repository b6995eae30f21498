// Makes the ground inside its bounds walkable for path agents. A scene has one. It bakes itself when it
// starts or is first asked, from the enabled colliders that are no triggers and have no body or path agent
// above them.
#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/WalkableGround.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class NavigationMesh : public Component {
 public:
  Bounds bounds;  // in the world; reach a metre below the ground and above the highest floor
  LayerMask layers = LayerMask::All();
  Walker walker;

  explicit NavigationMesh(const Bounds& bounds) : bounds(bounds) {}

  // The nearest walkable point of the scene, when there is one within `radius`.
  static std::optional<Vec3> NearestPoint(Vec3 point, float radius);

  const WalkableGround& Ground();
  // Once more, after the scenery has changed.
  void Bake();

  void OnEnable() override;
  void OnStart() override { Ground(); }
  void OnDisable() override;

 private:
  std::unique_ptr<WalkableGround> _ground;
};

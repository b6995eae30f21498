#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

// Holds its object at the weighted mean of its sources' positions, after the solvers have run. While no
// source has any weight the object is left alone.
class PositionConstraint : public Component {
 public:
  struct Source {
    Ref<SceneObject> object;
    float weight = 0;
  };

  std::vector<Source> sources;
  Vec3 offset{0};  // in world space

  void Apply();

 protected:
  void OnWake() override;
};

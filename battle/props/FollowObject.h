// Trails a target, with a smoothing of its own along each axis.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class FollowObject : public Component {
 public:
  Ref<SceneObject> targetObject;
  Vec3 followSpeed{0.125f};  // the smoothing time of each axis, in seconds
  Vec3 offset{0};
  Vec3 velocity{0};

 private:
  void OnFrame() override;
};

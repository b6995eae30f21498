#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Ref.h"

class SceneObject;

// Blends weighted samples of clips into one pose and writes it to the objects that their tracks name.
// A track whose object is not found when its clip is first sampled is ignored.
class PoseMixer {
 public:
  void Add(SceneObject& root, const ClipPtr& clip, float seconds, float weight);
  // Writes what was added since the last call. The weights count relative to each other.
  void Apply();

 private:
  struct Target {
    Ref<SceneObject> object;
    Vec3 position{0};
    Vec4 rotation{0};
    Vec3 scale{0};
    float positionWeight = 0;
    float rotationWeight = 0;
    float scaleWeight = 0;
  };
  struct Binding {
    ClipPtr clip;
    std::vector<int> targets;  // one for each track
  };

  const Binding& BindingOf(SceneObject& root, const ClipPtr& clip);
  int TargetNamed(SceneObject& root, const std::string& name);

  std::vector<Target> _targets;
  std::vector<std::string> _targetNames;
  std::vector<Binding> _bindings;
};

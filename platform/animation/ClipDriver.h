#pragma once

#include "platform/animation/PoseMixer.h"
#include "platform/scene/Component.h"

// What the animator and the clip decks share: each frame, after the tweens and before OnLateFrame, an
// enabled driver advances its clips and poses the objects below it.
class ClipDriver : public Component {
 public:
  float speed = 1;  // 0 freezes the pose

  // Called for every frame with the game time that passed; `speed` is still to be applied.
  virtual void Advance(float seconds) = 0;

  // Rises each time the objects are posed.
  int PoseCount() const { return _poseCount; }

 protected:
  void OnWake() override;

  void AddToPose(const ClipPtr& clip, float seconds, float weight);
  void ApplyPose();

 private:
  PoseMixer _mixer;
  int _poseCount = 0;
};

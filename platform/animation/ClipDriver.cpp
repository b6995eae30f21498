/*
 * Enrols each driver with the animation service on waking, and passes clip samples to the mixer,
 * counting every pose applied.
 */
#include "platform/animation/ClipDriver.h"

#include "platform/animation/AnimationService.h"
#include "platform/scene/Service.h"

void ClipDriver::OnWake() { Service<AnimationService>().Enrol(*this); }

void ClipDriver::AddToPose(const ClipPtr& clip, float seconds, float weight) {
  _mixer.Add(Object(), clip, seconds, weight);
}

void ClipDriver::ApplyPose() {
  _mixer.Apply();
  ++_poseCount;
}

/*
 * Each frame recomputes the goal from the target's current position plus the offset and moves
 * every axis one spring step towards it. `velocity` carries the springs' speed between frames.
 */
#include "battle/props/FollowObject.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kShortestSmoothing = 1e-4f;

// One step of a critically damped spring, which never carries past the goal.
float Approach(float from, float to, float& velocity, float smoothingSeconds) {
  // The floor keeps a smoothing time of zero from dividing by zero; such an axis practically snaps
  // to its goal.
  const float stiffness = 2 / std::max(smoothingSeconds, kShortestSmoothing);
  const float decay = std::exp(-stiffness * Time::Delta());
  const float gap = from - to;
  const float drift = (velocity + stiffness * gap) * Time::Delta();
  // This solves the spring exactly over the whole frame, so a long frame does not make it blow up.
  const float gapLeft = (gap + drift) * decay;
  // A gap that changes sign has passed the goal, so the axis is put on it and stopped.
  const bool overshoots = gapLeft * gap < 0;
  velocity = overshoots ? 0 : (velocity - stiffness * drift) * decay;
  return overshoots ? to : to + gapLeft;
}

}  // namespace

void FollowObject::OnFrame() {
  const Vec3 goal = targetObject->Position() + offset;
  Vec3 position = Object().Position();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    position[axis] = Approach(position[axis], goal[axis], velocity[axis], followSpeed[axis]);
  }
  Object().SetPosition(position);
}

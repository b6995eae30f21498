/*
 * Steps z at a speed independent of the frame rate while `MoveStart` is set; clearing it freezes
 * the object where it is, and setting it again resumes from there.
 */
#include "battle/props/ObjectMovement.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void ObjectMovement::OnStart() {
  startPosition = Object().Position();
  startHeight = startPosition.z;
}

void ObjectMovement::OnFrame() {
  if (MoveStart) MoveTowards(movingToTarget ? targetHeight : startHeight);
}

void ObjectMovement::MoveTowards(float target) {
  constexpr float kCloseEnough = 1e-5f;
  Vec3 position = Object().Position();
  position.z = ::MoveTowards(position.z, target, speed * Time::Delta());
  const bool arrived = std::abs(position.z - target) < kCloseEnough;
  // Arrival at the target restores the whole start position, so on the next frame the return leg
  // is already at `startHeight` and only flips the direction back.
  Object().SetPosition(arrived && movingToTarget ? startPosition : position);
  if (arrived) movingToTarget = !movingToTarget;
}

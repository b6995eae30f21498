/*
 * Frees the stick from its parent, hands it to physics at rest and gives it one launch velocity.
 */
#include "battle/player/ThrowDynamite.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

void ThrowDynamite::ThrowDynamiteToTarget(Vec3 target) {
  SceneObject& stick = Object();
  auto& body = stick.Get<RigidBody>();
  stick.SetParent(nullptr);
  body.SetKinematic(false);
  body.SetVelocity(Vec3{0});

  const Vec3 way = target - stick.Position();
  stick.SetRotation(LookRotation(Flattened(way)));
  const float reach = glm::length(Flattened(way));
  const float slope = std::tan(Radians(LaunchAngle));
  // This is the forward part of the speed; the upward part is `slope` times it. With gravity at
  // -9.81, a target 10 m away on the same height at 45 degrees gives sqrt(981 / 20), about 7 m/s
  // each way.
  const float speed = std::sqrt(Physics::kGravity * reach * reach / (2 * (way.y - reach * slope)));
  // A target on or above the launch line gives no finite root.
  if (std::isfinite(speed)) body.SetVelocity(stick.Rotation() * Vec3{0, slope * speed, speed});
}

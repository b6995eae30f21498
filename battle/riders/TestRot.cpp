/*
 * Each frame eases the steering value towards left, straight or right by the agent's desired
 * velocity, and passes the pace on to the rider.
 */
#include "battle/riders/TestRot.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kStandingSpeed = 0.1f;  // m/s

}  // namespace

void TestRot::OnFrame() {
  // The end of the path straightens the horse at once. Otherwise, at 60 frames a second and a
  // speed of 5, each frame closes about a twelfth of the gap.
  direction =
      pathAgent->ReachedEndOfPath() ? 0 : Lerp(direction, WantedDirection(), Time::Delta() * transitionSpeed);
  direction = std::clamp(direction, -1.0f, 1.0f);
  _HorseAnimator->SetFloat("Rot", direction);
  // Dividing by the scale keeps the stride in step: 4 m/s at scale 2 plays as 2.
  _RiderAnimator->SetFloat("Move", pathAgent->GroundSpeed() / pathAgent->Object().WorldScale().x);
}

float TestRot::WantedDirection() const {
  const Vec3 velocity = pathAgent->DesiredVelocity();
  // At a near standstill the velocity gives no dependable heading.
  if (glm::length(velocity) <= kStandingSpeed) return 0;
  const float turn = DeltaAngle(Object().Euler().y, Degrees(std::atan2(velocity.x, velocity.z)));
  if (std::abs(turn) <= thresholdAngle) return 0;
  return turn >= 0 ? 1 : -1;
}

/*
 * Moves the player with forces in the fixed step and turns him with the mouse in each frame. The
 * walker also derives the movement flags that the guns and arms read. Turning is split between two
 * objects: the body takes the sideways part, which steers the walking, and the camera takes the up
 * and down part.
 */
#include "battle/sample/Walker.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

// A body at rest hovers a hair above the ground.
constexpr float kGroundTolerance = 0.03f;

void LockCursor(bool locked) {
  CursorState& cursor = Service<Input>().cursor;
  cursor.locked = locked;
  cursor.visible = !locked;
}

}  // namespace

void FirstPersonController::OnStart() {
  rb = Object().Get<RigidBody>();
  runningAcceleration = walkingAcceleration * sprintMultiplier;
}

void FirstPersonController::OnFixedStep() {
  CheckForJumping();
  // This uses IsRunning from the previous step, because CheckForMovement refreshes it afterwards.
  CheckForSprinting();
  CheckForMovement();
}

void FirstPersonController::CheckForJumping() {
  IsJumping = isTouchingGround();
  const float jump = Service<Input>().Axis("Jump");
  if (IsJumping && jump > 0) rb->AddForce(kUp * (jump * jumpForce * Time::Delta()));
}

void FirstPersonController::CheckForMovement() {
  const auto& input = Service<Input>();
  const Vec3 wish{input.Axis("Horizontal"), 0, input.Axis("Vertical")};
  // The flags are updated before the speed test, so they stay current when no force is added.
  UpdateMovementAnimationVariables(wish.x, wish.z);

  const Vec3 speed = glm::abs(rb->Velocity());
  // The larger of the two axis speeds counts, not their combined length: 3 and 4 are compared as
  // 4. Above the limit the body just gets no further push.
  if (IsQuiet || std::max(speed.x, speed.z) > (IsRunning ? maxRunSpeed : maxWalkSpeed)) return;
  rb->AddForce(Object().Rotation() * wish * (acceleration * Time::Delta()));
}

void FirstPersonController::UpdateMovementAnimationVariables(float x, float z) {
  IsQuiet = x == 0 && z == 0;
  if (!IsQuiet) IsRunning = Service<Input>().IsHeld(Control::LeftShift);
  IsWalking = !IsQuiet && !IsRunning;
}

bool FirstPersonController::isTouchingGround() const {
  // The ray starts at the object's position, which is taken as the collider's middle: a height of
  // 2 gives a ray of 1.03.
  const float halfHeight = Object().Get<Collider>().WorldBounds().Size().y / 2;
  return Physics::Raycast({Object().Position(), -kUp}, halfHeight + kGroundTolerance).has_value();
}

void MouseLook::OnStart() {
  targetCamera = Object();
  targetCharacter = Object().Parent();
  LockCursor(true);
}

void MouseLook::OnFrame() {
  CheckForInput();
  if (Service<Input>().WentUp(Control::Escape)) ToggleCursor();
}

// Gives the pointer back when the look control is switched off.
void MouseLook::OnDisable() { LockCursor(false); }

void MouseLook::CheckForInput() {
  const auto& input = Service<Input>();
  const Vec2 turn = Vec2{input.Axis("Mouse X"), input.Axis("Mouse Y")} * (sensitivity * Time::Delta());
  if (turn.x != 0) targetCharacter->TurnBy({0, turn.x, 0});
  targetCamera->TurnBy({-turn.y, 0, 0});
}

void MouseLook::ToggleCursor() {
  isCursorLocked = !isCursorLocked;
  LockCursor(isCursorLocked);
}

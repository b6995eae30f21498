// The first-person sample's legs and neck, on keyboard and mouse.
#pragma once

#include "platform/scene/Component.h"

class RigidBody;

// On the player's root, beside a rigid body and a capsule. The guns and the arms read its flags.
class FirstPersonController : public Component {
 public:
  float acceleration = 0;  // the one in use
  float walkingAcceleration = 0;
  float runningAcceleration = 0;
  float sprintMultiplier = 1;
  float jumpForce = 0;
  float maxWalkSpeed = 0;
  float maxRunSpeed = 0;
  Ref<RigidBody> rb;
  bool IsWalking = false;
  bool IsQuiet = true;
  bool IsJumping = false;  // able to jump, that is: on the ground
  bool IsRunning = false;

  void CheckForJumping();
  void CheckForSprinting() { acceleration = IsRunning ? runningAcceleration : walkingAcceleration; }
  void CheckForMovement();
  void UpdateMovementAnimationVariables(float x, float z);
  bool isTouchingGround() const;

 private:
  void OnStart() override;
  void OnFixedStep() override;
};

// On the camera, whose parent it turns sideways.
class MouseLook : public Component {
 public:
  float sensitivity = 0;
  bool isCursorLocked = true;
  Ref<SceneObject> targetCharacter;
  Ref<SceneObject> targetCamera;

  void CheckForInput();
  void ToggleCursor();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
};

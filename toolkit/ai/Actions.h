// The kinds of action that animate an enemy or change his state.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "toolkit/ai/State.h"

class ObjectTemplate;

namespace KRV_Tools::AI {

// Fires one of the triggers, once per state.
class AnimAction : public Action {
 public:
  void Act(StateController& controller) override { Anim(controller); }
  void Anim(StateController& controller);

  std::vector<std::string> AnimName;
  bool AfterCompletedFinishAnim = false;  // sets AnimOver near the end of the state tagged like the trigger
  bool DamageAnim = false;                // has no effect
};

class AnimBoolAction : public Action {
 public:
  void Act(StateController& controller) override { Anim(controller); }
  void Anim(StateController& controller);

  std::string AnimName;
  bool Bool = false;
};

// Writes his speed across his own horizontal plane into an animator parameter.
class MoveAnimAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  std::string Walk;
  std::string Strafe;  // these two have no effect
  bool Rotate = false;
};

// Replaces the current state without the reset that a transition brings.
class ChangeStateAction : public Action {
 public:
  void Act(StateController& controller) override { Damage(controller); }
  void Damage(StateController& controller);
  void ChangeState(StateController& controller);

  Ref<State> ChangeTothisState;
};

// Throws an object at the player every FireOffset seconds.
class FireAction : public Action {
 public:
  void Act(StateController& controller) override { Fire(controller); }
  void Fire(StateController& controller);

  Ref<ObjectTemplate> FireObject;
  Vec2 FireSpeed{0};
  float FireOffset = 0;
};

// Fills his health without an event; the dead stay dead.
class ResetHealthAction : public Action {
 public:
  void Act(StateController& controller) override { ResetHealth(controller); }
  void ResetHealth(StateController& controller);
};

class RigidBodyOnOffAction : public Action {
 public:
  void Act(StateController& controller) override { RigidbodyControl(controller); }
  void RigidbodyControl(StateController& controller);

  bool IsKinematic = false;
  bool Gravity = false;
};

// Turns him towards the player while the controller's TurnActive and TurnPlayer are set.
class RotatePlayerAction : public Action {
 public:
  void Act(StateController& controller) override { RotatePlayer(controller); }
  void RotatePlayer(StateController& controller);
  bool TurnOn(const StateController& controller) const;

  float turnSpeed = 0.05f;  // the share of the remaining turn made in each call
};

}  // namespace KRV_Tools::AI

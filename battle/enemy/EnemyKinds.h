// The game's own kinds of action and decision. Most act on the EnemyController beside the state controller.
#pragma once

#include <string>

#include "toolkit/ai/State.h"

namespace KRV_Tools::AI {

// Eases the weight of his aim solver.
class AimIkAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  float Weight = 0;
  float TransitionTime = 0.25f;
};

// Switches the solver of his supporting arm, and runs it once.
class ArmIkAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  bool Value = false;
};

// Sets the weight of his look solver.
class LookAtIkAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  float Value = 0;
};

// Turns him the way his cover point faces.
class CoverRotateAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  float TurnTime = 0.5f;
};

// Each call sends him to the next hide point, so it belongs among a state's once-actions.
class GoHidePointAction : public Action {
 public:
  void Act(StateController& controller) override { Patrol(controller); }
  void Patrol(StateController& controller);
};

// Writes his speed over the ground, in his body's own scale, into an animator parameter.
class MoveAnimPathAgent : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);

  std::string Walk;
  std::string Strafe;  // these two have no effect
  bool Rotate = false;
};

class RagdollActiveAction : public Action {
 public:
  void Act(StateController& controller) override { MoveAnim(controller); }
  void MoveAnim(StateController& controller);
};

// Holds when his magazine is empty, and refills it.
class BulletCheckDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return Wait(controller); }
  bool Wait(StateController& controller);

  float Timer = 0;  // has no effect
};

// Holds every WaitTimer seconds on his own state clock.
class WaitTimeNewDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return Wait(controller); }
  bool Wait(StateController& controller);
  void ResetValue() { Timer = 0; }

  float WaitTimer = 0;
  float Timer = 0;
};

}  // namespace KRV_Tools::AI

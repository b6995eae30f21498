// The kinds of decision. A distance is measured from the enemy to the player's centre.
#pragma once

#include <optional>
#include <string>

#include "platform/physics/Physics.h"
#include "toolkit/ai/State.h"

namespace KRV_Tools::AI {

class AlarmDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return AnimOverCheck(controller); }
  bool AnimOverCheck(StateController& controller);
};

// The controller's AnimOver.
class AnimFinishCheckDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return AnimOverCheck(controller); }
  bool AnimOverCheck(StateController& controller);
};

// The animator's state of that name is nearly over.
class AnimFinishDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return AnimOverCheck(controller); }
  bool AnimOverCheck(StateController& controller);

  std::string AnimName;
};

// The agent has reached its destination.
class CoverPointArriveDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return AnimOverCheck(controller); }
  bool AnimOverCheck(StateController& controller);
};

class DeadDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return DeadCheck(controller); }
  bool DeadCheck(StateController& controller);
};

// Deactivates the enemy, and holds, once the state clock has run out.
class DisableSelfDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return DisableCheck(controller); }
  bool DisableCheck(StateController& controller);

  float ResetWithTimer = 0;
};

// No farther than Distance.
class DistanceAttackRange : public Decision {
 public:
  bool Decide(StateController& controller) override { return Scan(controller); }
  bool Scan(StateController& controller);

  float Distance = 0;
};

class DistanceGreater : public Decision {
 public:
  bool Decide(StateController& controller) override { return Scan(controller); }
  bool Scan(StateController& controller);

  float GreaterDistance = 0;
};

// Farther than GreaterDistance and nearer than LowerDistance.
class DistanceLowAndGrtr : public Decision {
 public:
  bool Decide(StateController& controller) override { return DistanceLowCheck(controller); }
  bool DistanceLowCheck(StateController& controller);

  float LowerDistance = 0;
  float GreaterDistance = 0;
};

// Nearer than LowerDistance, with nothing on FriendlyLayer between the player and LineCastPosition.
class DistanceLower : public Decision {
 public:
  bool Decide(StateController& controller) override { return Scan(controller); }
  bool Scan(StateController& controller);

  float LowerDistance = 0;
  LayerMask FriendlyLayer;
  std::optional<RayHit> hit;
};

// The controller's Characters list is empty.
class ListEmptyCheckDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return CheckList(controller); }
  bool CheckList(StateController& controller);
};

// The controller's Characters list holds exactly so many.
class ListFullCheckDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return CheckList(controller); }
  bool CheckList(StateController& controller);

  int checkHowmanyChar = 0;
};

// The wait drawn at the last switch is over.
class RandomWaitTimeDecision : public Decision {
 public:
  bool Decide(StateController& controller) override { return RandomWaitDecisions(controller); }
  bool RandomWaitDecisions(StateController& controller);
};

// Holds every WaitTimer seconds on the asset's own timer, which all who share the asset advance together.
class WaitTime : public Decision {
 public:
  bool Decide(StateController& controller) override { return Wait(controller); }
  bool Wait(StateController& controller);
  void ResetValue() { Timer = 0; }

  float WaitTimer = 0;
  float Timer = 0;
};

}  // namespace KRV_Tools::AI

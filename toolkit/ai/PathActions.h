// The kinds of action that steer an enemy's path agent. Several act only in the frames in which the agent has
// a path pending.
#pragma once

#include "platform/math/Math.h"
#include "toolkit/ai/State.h"

namespace KRV_Tools::AI {

class AgentSpeedChangeAction : public Action {
 public:
  void Act(StateController& controller) override { Anim(controller); }
  void Anim(StateController& controller);

  float agentSpeed = 0;
};

class NavMeshSpeedAction : public Action {
 public:
  void Act(StateController& controller) override { NavCheck(controller); }
  void NavCheck(StateController& controller);

  float NavSpeed = 0;
};

// Enables or disables the agent.
class NavOnOffAction : public Action {
 public:
  void Act(StateController& controller) override { NavCheck(controller); }
  void NavCheck(StateController& controller);

  bool NavigationAgent = false;
};

// Says whether the agent turns him the way he walks.
class NavmeshRotationAction : public Action {
 public:
  void Act(StateController& controller) override { Idle(controller); }
  void Idle(StateController& controller);

  bool NavRotate = false;
};

// Stops him, when a path is pending.
class IdleAction : public Action {
 public:
  void Act(StateController& controller) override { Idle(controller); }
  void Idle(StateController& controller);
};

// Stops him or lets him go, when a path is pending.
class NavMeshIsStop : public Action {
 public:
  void Act(StateController& controller) override { Idle(controller); }
  void Idle(StateController& controller);

  bool IsStopTrue = false;
};

class GoCoverPoint : public Action {
 public:
  void Act(StateController& controller) override { Patrol(controller); }
  void Patrol(StateController& controller);
};

// Sends him after the player, when a path is pending.
class ChaseAction : public Action {
 public:
  void Act(StateController& controller) override { Chase(controller); }
  void Chase(StateController& controller);
  void GoTarget(StateController& controller);

  float UpdatePosition = 0.4f;  // has no effect
  float ChaseSpeed = 2;
  Vec3 agentDestinationPos{0};
};

// Heads for the present waypoint when a path is pending, and takes the next one on arriving.
class PatrolAction : public Action {
 public:
  void Act(StateController& controller) override { Patrol(controller); }
  void Patrol(StateController& controller);
};

// Walks round the waypoints, and waits at each on the state clock.
class NewPatrolAction : public Action {
 public:
  void Act(StateController& controller) override { Patrol(controller); }
  void Patrol(StateController& controller);

  float waitTimeInPatrolPoint = 3;
};

// Walks round the waypoints with random waits, which all who share the asset time together. With
// MotherFlowerActive he makes up two waypoints of his own, to either side, and moves them as he goes.
class PatrolWithWaitAction : public Action {
 public:
  void Act(StateController& controller) override { Patrol(controller); }
  void Patrol(StateController& controller);
  void MotherFlower(StateController& controller);
  void WaitHere(StateController& controller);

  Vec3 WaitTime{0};  // x is the least and y the most seconds
  float AgentSpeed = 3.5f;
  bool MotherFlowerActive = false;
  Vec2 MotherFlowerPosDistLimit{0};     // the least and the most metres to a made-up waypoint
  Vec3 MotherFlowerNewPositionLeft{0};  // these two have no effect
  Vec3 MotherFlowerNewPositionRight{0};
  float Timer = 0;
  Vec3 thePosition{0};   // of the made-up waypoint on his right
  Vec3 thePosition2{0};  // and on his left
};

}  // namespace KRV_Tools::AI

/*
 * Steers an enemy by setting the destination, speed and stop flag of his path agent. The patrols
 * share the controller's waypoint list and nextWayPoint: they send him to that waypoint, detect
 * his arrival and step the index on. NewPatrolAction times its waits on the controller's state
 * clock, PatrolWithWaitAction on a timer of its own.
 */
#include "toolkit/ai/PathActions.h"

#include "platform/math/Numbers.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "toolkit/ai/StateController.h"

namespace KRV_Tools::AI {
namespace {

constexpr float kWaypointReach = 2;  // metres from a waypoint within which there must be walkable ground

bool IsPlanning(const PathAgent& agent) { return agent.PathPending() && agent.ActiveAndEnabled(); }

// A pending path never counts as arrival, however short the remaining distance reads.
bool IsNearlyThere(const PathAgent& agent) {
  return !agent.PathPending() && agent.RemainingDistance() <= agent.slowDownDistance;
}

// The list must hold nextWayPoint: at() throws on an empty list.
Vec3 Waypoint(const StateController& controller) {
  return controller.wayPointList.at(controller.nextWayPoint)->Position();
}

// Wraps at the end: with three waypoints the index goes 0, 1, 2, 0, and with one it stays at 0.
void AdvanceWaypoint(StateController& controller) {
  const int next = controller.nextWayPoint + 1;
  controller.nextWayPoint = next < CountOf(controller.wayPointList) ? next : 0;
}

// The side is in his own axes, so the point depends on where he stands and faces at the moment of
// the call. Each call draws a new distance.
Vec3 PointBeside(const StateController& controller, Vec3 side, Vec2 distances) {
  return controller.Object().PointToWorld(side * Random().Range(distances.x, distances.y));
}

void AddWaypoint(StateController& controller, const char* name, Vec3 position) {
  SceneObject& waypoint = CreateObject(name);
  waypoint.SetPosition(position);
  controller.wayPointList.emplace_back(waypoint);
}

}  // namespace

void AgentSpeedChangeAction::Anim(StateController& controller) {
  controller.navMeshAgent->maxSpeed = agentSpeed;
}

void NavMeshSpeedAction::NavCheck(StateController& controller) {
  controller.navMeshAgent->maxSpeed = NavSpeed;
}

void NavOnOffAction::NavCheck(StateController& controller) {
  controller.navMeshAgent->SetEnabled(NavigationAgent);
}

void NavmeshRotationAction::Idle(StateController& controller) {
  controller.navMeshAgent->turnsObject = NavRotate;
}

void IdleAction::Idle(StateController& controller) {
  if (controller.navMeshAgent && controller.navMeshAgent->PathPending())
    controller.navMeshAgent->stopped = true;
}

void NavMeshIsStop::Idle(StateController& controller) {
  if (IsPlanning(*controller.navMeshAgent)) controller.navMeshAgent->stopped = IsStopTrue;
}

void GoCoverPoint::Patrol(StateController& controller) {
  controller.navMeshAgent->SetDestination(controller.CoverPoint->Position());
}

void ChaseAction::Chase(StateController& controller) {
  if (IsPlanning(*controller.navMeshAgent)) GoTarget(controller);
}

// Copies the player's position at this moment; the agent follows his later moves only through
// further calls. Clearing stopped undoes an earlier idle action.
void ChaseAction::GoTarget(StateController& controller) {
  PathAgent& agent = *controller.navMeshAgent;
  agentDestinationPos = controller.PlayerCenterPosition->Position();
  agent.SetDestination(agentDestinationPos);
  agent.stopped = false;
  agent.maxSpeed = ChaseSpeed;
}

void PatrolAction::Patrol(StateController& controller) {
  PathAgent& agent = *controller.navMeshAgent;
  if (IsPlanning(agent)) {
    agent.SetDestination(Waypoint(controller));
    // The index moves on only while the agent is still bound for the present waypoint. After a
    // step its destination is the old one until the next pending path, and without this comparison
    // it would skip a waypoint in every such frame.
    agent.stopped = false;
  } else if (IsNearlyThere(agent) && agent.Destination() == Waypoint(controller)) {
    AdvanceWaypoint(controller);
  }
}

void NewPatrolAction::Patrol(StateController& controller) {
  PathAgent& agent = *controller.navMeshAgent;
  // Set before the arrival test, so that the test concerns the present waypoint.
  agent.SetDestination(Waypoint(controller));
  // The clock is asked only once he has arrived, so this action doesn't count the walk as waiting.
  if (!agent.ReachedDestination() || !controller.CheckIfCountDownElapsed(waitTimeInPatrolPoint)) return;
  AdvanceWaypoint(controller);
  // Gives the next waypoint a full wait, and restarts any decision timed on the same clock.
  controller.stateTimeElapsed = 0;
}

void PatrolWithWaitAction::Patrol(StateController& controller) {
  // Runs only while the list is empty, so the pair is made once. The right-hand point must go in
  // first, because MotherFlower counts on it being index 0 and the left one index 1.
  if (controller.wayPointList.empty() && MotherFlowerActive) {
    thePosition = PointBeside(controller, kRight, MotherFlowerPosDistLimit);
    thePosition2 = PointBeside(controller, -kRight, MotherFlowerPosDistLimit);
    // They are named as someone facing him sees them.
    AddWaypoint(controller, "LeftPatrolPos", thePosition);
    AddWaypoint(controller, "RightPatrolPos", thePosition2);
  }

  PathAgent& agent = *controller.navMeshAgent;
  if (agent.PathPending() && NavigationMesh::NearestPoint(Waypoint(controller), kWaypointReach)) {
    agent.SetDestination(Waypoint(controller));
    agent.stopped = false;
    agent.maxSpeed = AgentSpeed;
  }
  if (!IsNearlyThere(agent)) return;
  agent.stopped = true;
  Timer += Time::Delta();
  // The limit is drawn afresh on every call. With a range of 2 to 5 seconds he never leaves before
  // 2, has about one chance in three per call at 3, and is sure to go by 5.
  if (Timer < Random().Range(WaitTime.x, WaitTime.y)) return;
  // Must come before WaitHere, which changes the index that MotherFlower reads.
  MotherFlower(controller);
  WaitHere(controller);
}

// Moves the waypoint he is about to walk to, not the one he has reached: standing at 0 he places 1
// to his left, and standing at 1 he places 0 to his right. Both must be in the list.
void PatrolWithWaitAction::MotherFlower(StateController& controller) {
  if (!MotherFlowerActive) return;
  if (controller.nextWayPoint == 0) {
    thePosition2 = PointBeside(controller, -kRight, MotherFlowerPosDistLimit);
    controller.wayPointList.at(1)->SetPosition(thePosition2);
  } else if (controller.nextWayPoint == 1) {
    thePosition = PointBeside(controller, kRight, MotherFlowerPosDistLimit);
    controller.wayPointList.at(0)->SetPosition(thePosition);
  }
}

void PatrolWithWaitAction::WaitHere(StateController& controller) {
  controller.navMeshAgent->stopped = false;
  AdvanceWaypoint(controller);
  Timer = 0;
}

}  // namespace KRV_Tools::AI

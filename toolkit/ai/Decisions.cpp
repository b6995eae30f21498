/*
 * Answers the yes-or-no questions on which a state's transitions turn, from the controller's
 * flags, lists, distances and clocks. Most only read, but the timed ones also advance a clock on
 * each call, so how often they are asked changes how soon they hold.
 */
#include "toolkit/ai/Decisions.h"

#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Health.h"

namespace KRV_Tools::AI {
namespace {

float DistanceToPlayer(const StateController& controller) {
  return glm::distance(controller.PlayerCenterPosition->Position(), controller.Object().Position());
}

}  // namespace

bool AlarmDecision::AnimOverCheck(StateController& controller) { return controller.alarm; }

bool AnimFinishCheckDecision::AnimOverCheck(StateController& controller) { return controller.AnimOver; }

bool AnimFinishDecision::AnimOverCheck(StateController& controller) {
  return controller.AnimFinish(AnimName);
}

bool CoverPointArriveDecision::AnimOverCheck(StateController& controller) {
  return controller.navMeshAgent->ReachedDestination();
}

bool DeadDecision::DeadCheck(StateController& controller) { return controller.Health->isDead; }

bool DisableSelfDecision::DisableCheck(StateController& controller) {
  // Each call adds a frame's time to the state clock, which other timed pieces share; a limit of 0
  // holds on the first call.
  if (!controller.CheckIfCountDownElapsed(ResetWithTimer)) return false;
  controller.Object().SetActive(false);
  return true;
}

bool DistanceAttackRange::Scan(StateController& controller) {
  return DistanceToPlayer(controller) <= Distance;
}

bool DistanceGreater::Scan(StateController& controller) {
  return DistanceToPlayer(controller) > GreaterDistance;
}

bool DistanceLowAndGrtr::DistanceLowCheck(StateController& controller) {
  const float distance = DistanceToPlayer(controller);
  // Both bounds are exclusive: with 3 and 10, a distance of 5 holds, but 3 and 10 themselves
  // don't.
  return GreaterDistance < distance && distance < LowerDistance;
}

bool DistanceLower::Scan(StateController& controller) {
  // The cheap distance test comes first, so no line is cast for a distant player, and hit then
  // keeps its earlier value.
  if (DistanceToPlayer(controller) >= LowerDistance) return false;
  hit = Physics::LineCast(controller.Player->Position(), controller.LineCastPosition->Position(),
                          FriendlyLayer);
  return !hit;
}

bool ListEmptyCheckDecision::CheckList(StateController& controller) { return controller.Characters.empty(); }

bool ListFullCheckDecision::CheckList(StateController& controller) {
  return CountOf(controller.Characters) == checkHowmanyChar;
}

bool RandomWaitTimeDecision::RandomWaitDecisions(StateController& controller) {
  return controller.RandomWait();
}

// Compares before adding. With WaitTimer 1 and frames of 0.25 s, four calls fail while Timer
// climbs to 1, and the fifth holds and starts again from 0.
bool WaitTime::Wait(StateController&) {
  const bool over = WaitTimer <= Timer;
  Timer = over ? 0 : Timer + Time::Delta();
  return over;
}

}  // namespace KRV_Tools::AI

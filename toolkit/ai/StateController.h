// Runs one enemy's behaviour graph, and holds everything in it that is his own. Disabling it freezes him with
// his state and his clocks as they are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/ai/State.h"

class Animator;
class KRV_Health;
class ObjectTemplate;
class PathAgent;
class RigidBody;

namespace KRV_Tools::AI {

class FinishAnim;

using MyDecisionEvent = Event<Ref<Decision>>;

class StateController : public Component {
 public:
  // Nothing happens for the remain state. Switching to the current state restarts it.
  void TransitionToState(Ref<State> nextState);
  // Sets the remain state; it does not switch.
  void TransitionToRemainState(Ref<State> nextState) { remainState = nextState; }
  void TurnPlayerFunc() { TurnPlayer = true; }
  void NotTurnPlayerFunc() { TurnPlayer = false; }
  void AlarmFunc(bool Value) { alarm = Value; }

  // Once per state, fires one of the triggers. With `FinishAnim`, sets AnimOver when the animator's state
  // that is tagged like that trigger is nearly over.
  void AnimController(const std::vector<std::string>& AnimName, bool FinishAnim, bool DamOver);
  // Every `FireOffset` seconds, makes an object at the first spawn direction and pushes it at the player.
  void FireSpawner(Ref<ObjectTemplate> FireObject, Vec2 FireSpeed, float FireOffset);
  // Each call adds the frame's time to the state clock.
  bool CheckIfCountDownElapsed(float duration);
  // The animator is in the state of that name, and it is nearly over.
  bool AnimFinish(std::string_view CurrentAnimName) const;
  // True once the wait drawn at the last switch is over.
  bool RandomWait();

  Ref<State> currentstate;
  Ref<State> remainState;
  Ref<SceneObject> Player;                // when unset, found by his tag
  Ref<SceneObject> LineCastPosition;      // where lines of sight end; when unset, the player
  Ref<SceneObject> PlayerCenterPosition;  // where distances are measured to; when unset, the player
  Ref<SceneObject> RootOfCharacter;
  Ref<KRV_Health> Health;
  Ref<Animator> Anim;
  Ref<RigidBody> rb;
  Ref<PathAgent> navMeshAgent;
  bool TurnActive = true;
  Ref<State> previousState;
  std::string previousAnim;  // the trigger that AnimController fired last
  int nextWayPoint = 0;      // into the waypoints, or the hide points
  float stateTimeElapsed = 0;
  std::vector<std::shared_ptr<AI::FinishAnim>> FinishAnim;
  std::vector<Ref<SceneObject>> Characters;
  bool aiActive = true;
  std::vector<Ref<SceneObject>> SpawnDirection;
  std::vector<Ref<SceneObject>> wayPointList;
  Ref<SceneObject> CoverPoint;
  std::vector<Ref<SceneObject>> HidePoints;
  bool TurnPlayer = false;
  Vec2 RandomWaitTimer{0};  // the least and the most seconds of a state's random wait
  bool AnimOver = false;
  bool OneTimeAnim = false;     // AnimController has fired in this state
  MyDecisionEvent StateChange;  // for every transition whose decision holds
  bool OnceRun = false;         // this state's once-actions have run
  float WaitTimer = 0;          // the wait drawn at the last switch
  float FireTimer = 0;
  int RandomAnim = 0;  // which trigger AnimController chose
  float RandomTimer = 0;
  bool alarm = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ResetForNewState();
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::StateController;

/*
 * Drives one enemy's state graph and keeps the clocks and flags that the shared actions and
 * decisions work on. Each active frame updates the current state, then runs its once-only actions
 * if they are still due. A switch goes through TransitionToState, which resets the per-state data.
 */
#include "toolkit/ai/StateController.h"

#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "toolkit/ai/StateScripts.h"

namespace KRV_Tools::AI {
namespace {

// A 2-second animation counts as finished from 1.8 seconds on.
constexpr float kNearlyOver = 0.9f;  // of an animation's length

}  // namespace

void StateController::OnStart() {
  if (Anim) {
    FinishAnim = Anim->StateScripts<AI::FinishAnim>();
    for (const auto& script : FinishAnim) script->controller = this;
  }
  // Comes before the next two lines, which fall back on the player.
  if (!Player) Player = FindTagged("Player");
  if (!LineCastPosition) LineCastPosition = Player;
  if (!PlayerCenterPosition) PlayerCenterPosition = Player;
}

void StateController::OnFrame() {
  if (!aiActive) return;
  currentstate->UpdateState(*this);
  if (OnceRun) return;
  // Reads currentstate again, so after a switch the new state's once-only actions run in the same
  // frame, before its first update.
  currentstate->DoActionsOnce(*this);
  OnceRun = true;
}

void StateController::TransitionToState(Ref<State> nextState) {
  // Returns before the reset, so staying put keeps the clock and flags running.
  if (nextState == remainState) return;
  previousState = currentstate;
  currentstate = *nextState;
  ResetForNewState();
}

void StateController::ResetForNewState() {
  stateTimeElapsed = 0;
  OnceRun = AnimOver = OneTimeAnim = false;
  // A trigger that hasn't been used up could otherwise still fire in the new state.
  if (Anim && !previousAnim.empty()) Anim->ResetTrigger(previousAnim);
  WaitTimer = Random().Range(RandomWaitTimer.x, RandomWaitTimer.y);
}

void StateController::AnimController(const std::vector<std::string>& AnimName, bool FinishAnim,
                                     bool /*DamOver*/) {
  if (!OneTimeAnim) {
    RandomAnim = Random().Range(0, static_cast<int>(AnimName.size()));
    // An empty list makes at() throw.
    previousAnim = AnimName.at(RandomAnim);
    Anim->SetTrigger(previousAnim);
    OneTimeAnim = true;
  }
  // Works only if the animator state's tag is spelled like the trigger.
  if (FinishAnim && Anim->StateTag() == previousAnim && Anim->NormalizedTime() >= kNearlyOver)
    AnimOver = true;
}

void StateController::FireSpawner(Ref<ObjectTemplate> FireObject, Vec2 FireSpeed, float FireOffset) {
  FireTimer += Time::Delta();
  if (FireTimer < FireOffset) return;
  const Vec3 origin = Object().PointToWorld(SpawnDirection.at(0)->LocalPosition());
  if (auto* body = FireObject->Instantiate(origin, kNoRotation).Find<RigidBody>()) {
    // The direction isn't normalised, so force grows with distance: at 10 metres a factor of 2
    // gives 20.
    body->AddForce((Player->Position() - origin) * Random().Range(FireSpeed.x, FireSpeed.y));
  }
  FireTimer = 0;
}

bool StateController::CheckIfCountDownElapsed(float duration) {
  stateTimeElapsed += Time::Delta();
  return stateTimeElapsed >= duration;
}

bool StateController::AnimFinish(std::string_view CurrentAnimName) const {
  return Anim->StateName() == CurrentAnimName && Anim->NormalizedTime() >= kNearlyOver;
}

// Counts on the controller, so each enemy waits separately, and compares before adding the frame's
// time.
bool StateController::RandomWait() {
  const bool over = RandomTimer >= WaitTimer;
  RandomTimer = over ? 0 : RandomTimer + Time::Delta();
  return over;
}

}  // namespace KRV_Tools::AI

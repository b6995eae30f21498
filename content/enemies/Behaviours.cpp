/*
 * Builds the enemies' state graphs out of the toolkit's actions and decisions. A state has actions
 * to run once, actions for every frame, and transitions that lead to another state or, through the
 * shared `remain`, nowhere. Graph makes and links states and gives each a way to die; GunmanGraph
 * adds the pieces that armed enemies share, such as a volley or a reload. The builders join these
 * pieces into loops and keep only the starting states, so the graph objects themselves can go once
 * the links are made.
 */
#include "content/enemies/Behaviours.h"

#include "battle/enemy/EnemyKinds.h"
#include "content/enemies/EnemyAnimators.h"
#include "toolkit/ai/Actions.h"
#include "toolkit/ai/Decisions.h"
#include "toolkit/ai/PathActions.h"

namespace {

using namespace KRV_Tools::AI;
using Actions = std::vector<Ref<Action>>;

// Seconds. A gunman with two shots is in sight for about four of them, which is time to find and aim at him.
constexpr float kBeforeFirstShot = 1.3f;
// For two shots the waits add up to 1.3 + 0.8 + 0.9 = 3 seconds, and the two shooting animations
// make up the rest.
constexpr float kBetweenShots = 0.8f;
constexpr float kAfterLastShot = 0.9f;
constexpr float kHorseGoneAfter = 5;

constexpr float kBossRunSpeed = 3.6f;
constexpr float kBossRetreatSpeed = 6.5f;  // his way round is longer than the player's
constexpr float kTurnSharePerFrame = 0.15f;

template <class Kind>
Kind& Make() {
  return CreateAsset<Kind>("");
}

// The value's type is taken from the field alone, so callers can pass a literal or braces and have
// it converted. `Owner` is separate from `Kind` because a pointer to an inherited field has the
// base class's type.
template <class Kind, class Owner, class Value>
Kind& Make(Value Owner::*field, std::type_identity_t<Value> value) {
  Kind& kind = Make<Kind>();
  kind.*field = std::move(value);
  return kind;
}

Action& SetFlag(const char* parameter, bool value) {
  auto& action = Make<AnimBoolAction>(&AnimBoolAction::AnimName, parameter);
  action.Bool = value;
  return action;
}

Action& Play(const char* trigger) { return Make<AnimAction>(&AnimAction::AnimName, {trigger}); }

Decision& After(float seconds) { return Make<WaitTimeNewDecision>(&WaitTimeNewDecision::WaitTimer, seconds); }

// While he aims, his free hand holds on to the gun that his back bends towards the player.
Actions Stance(bool crouches, bool aims) {
  // Every stance sets all five values, so nothing of the previous one lingers when a state takes
  // it on.
  const float weight = aims ? 1 : 0;
  return {SetFlag(cue::kCrouch, crouches), SetFlag(cue::kAim, aims),
          Make<AimIkAction>(&AimIkAction::Weight, weight),
          Make<LookAtIkAction>(&LookAtIkAction::Value, weight), Make<ArmIkAction>(&ArmIkAction::Value, aims)};
}

// The list comes by value, so adding to `_crouching` gives a longer copy and leaves the shared
// stance as it was. The actions in both lists are the same objects.
Actions operator+(Actions actions, Action& more) {
  actions.emplace_back(more);
  return actions;
}

// Makes the states of one graph, each of which ends in the dead state when the health runs out.
class Graph {
 public:
  Graph(std::string name, State& remain, Actions onDeath)
      : _name(std::move(name)), _remain(remain), _dead(CreateAsset<State>(_name + "Dead")) {
    _dead.ActionOnce = std::move(onDeath);
  }

  // The state's asset is named after its graph: "Reload" in "Ducker" becomes "DuckerReload". The
  // way to the dead state is put in here, and Link counts on finding it last.
  State& Add(const char* name, Actions once, Actions everyFrame = {}) {
    State& state = CreateAsset<State>(_name + name);
    state.ActionOnce = std::move(once);
    state.actions = std::move(everyFrame);
    state.transitions = {{Make<DeadDecision>(), _dead, _remain}};
    return state;
  }

  // Before the way to the dead state, since the last switch of a frame wins.
  void Link(State& from, Decision& when, State& to) {
    // Inserting before the last entry keeps links in the order they were made: after links A and B
    // the list is A, B, dead. So B beats A when both hold, and death beats both. The state must
    // come from Add, as an empty list has no last entry.
    from.transitions.insert(from.transitions.end() - 1, {when, to, _remain});
  }

  State& Dead() { return _dead; }

 private:
  // Must be declared before `_dead`, whose initializer reads it; members are initialized in the
  // order of declaration.
  std::string _name;
  State& _remain;
  State& _dead;
};

// The graph of someone with a gun.
class GunmanGraph : public Graph {
 public:
  GunmanGraph(std::string name, State& remain)
      : Graph(std::move(name), remain, {Make<RagdollActiveAction>()}) {}

  // Takes aim, empties his magazine and goes on to `next`.
  State& Volley(State& next) {
    // Only this first state sets the aiming stance; the later ones leave it in place. Shoot and
    // recover then take turns, and each return to shoot plays the trigger again.
    State& aim = Add("Aim", _aiming, {_facePlayer});
    State& shoot = Add("Shoot", {Play(cue::kShoot)}, {_facePlayer});
    State& recover = Add("Recover", {}, {_facePlayer});
    State& linger = Add("Linger", {}, {_facePlayer});
    Link(aim, After(kBeforeFirstShot), shoot);
    Link(shoot, Make<AnimFinishCheckDecision>(), recover);
    Link(recover, After(kBetweenShots), shoot);
    // Linked after the timer, so it wins if both hold in the same frame. It also needs no wait:
    // once the magazine check holds, he lingers without sitting out the 0.8 seconds.
    Link(recover, Make<BulletCheckDecision>(), linger);
    Link(linger, After(kAfterLastShot), next);
    return aim;
  }

  // Crouched, he takes the whole crouching stance. Standing, the list touches only the aim weight,
  // and the flags and other weights stay as the volley left them.
  State& Reload(bool crouched, State& next) {
    State& reload =
        Add("Reload", (crouched ? _crouching : _standingToReload) + Play(cue::kReload), {_facePlayer});
    Link(reload, Make<AnimFinishCheckDecision>(), next);
    return reload;
  }

  // A random wait, which keeps the enemies of a fight out of step.
  State& Pause(bool crouched) { return Add("Pause", crouched ? _crouching : _standing, {_facePlayer}); }
  // Down behind his cover, he turns the way it faces.
  State& Duck() { return Add("Duck", _crouching + Make<CoverRotateAction>()); }
  // Separate from making the pause because the graphs are loops: the state that follows often has
  // to be built with the pause as its own end. It serves Duck as well.
  void EndPause(State& pause, State& next) { Link(pause, Make<RandomWaitTimeDecision>(), next); }

  State& GoToNextHidePoint() { return Add("Go", _standing + Make<GoHidePointAction>(), {_stride}); }
  State& GoToCover() { return Add("Go", _standing, {Make<GoCoverPoint>(), _stride}); }
  void OnArrival(State& going, State& next) { Link(going, Make<CoverPointArriveDecision>(), next); }

  State& AwaitAlarm(bool crouched, State& next) {
    State& wait = Add("Wait", crouched ? _crouching : _standing);
    Link(wait, Make<AlarmDecision>(), next);
    return wait;
  }

 private:
  // Made once for each graph and shared by its states, so a change to one of these actions reaches
  // every state that uses it.
  Action& _facePlayer = Make<RotatePlayerAction>(&RotatePlayerAction::turnSpeed, kTurnSharePerFrame);
  Action& _stride = Make<MoveAnimPathAgent>(&MoveAnimPathAgent::Walk, cue::kSpeed);
  Actions _standing = Stance(false, false);
  Actions _crouching = Stance(true, false);
  Actions _aiming = Stance(false, true);
  Actions _standingToReload{Make<AimIkAction>()};
};

// Built from the end backwards, since each piece needs its successor: hide, then the reload that
// leads to it, then the volley before that. EndPause closes the loop. Reinforcements run to their
// cover and join the same loop at hide, with no alarm to wait for.
void AddDuckers(Behaviours& behaviours) {
  GunmanGraph graph{"Ducker", *behaviours.remain};
  State& hide = graph.Duck();
  State& volley = graph.Volley(graph.Reload(true, hide));
  graph.EndPause(hide, volley);
  behaviours.ducker = graph.AwaitAlarm(true, hide);

  behaviours.reinforcement = graph.GoToCover();
  graph.OnArrival(*behaviours.reinforcement, hide);
}

// The loop is walk, volley, reload, walk. He reloads standing, before he sets off again.
State& MakePatrol(State& remain) {
  GunmanGraph graph{"Patrol", remain};
  State& walk = graph.GoToNextHidePoint();
  graph.OnArrival(walk, graph.Volley(graph.Reload(false, walk)));
  return graph.AwaitAlarm(false, walk);
}

State& MakeLookout(State& remain) {
  GunmanGraph graph{"Lookout", remain};
  State& watch = graph.Pause(false);
  graph.EndPause(watch, graph.Volley(graph.Reload(false, watch)));
  return graph.AwaitAlarm(false, watch);
}

// His loop is volley, run, reload on arrival, volley. The alarm enters it at the volley, so his
// first magazine has to be filled beforehand.
void AddBoss(Behaviours& behaviours) {
  GunmanGraph graph{"Boss", *behaviours.remain};
  State& run = graph.GoToNextHidePoint();
  run.ActionOnce.emplace_back(Make<NavMeshSpeedAction>(&NavMeshSpeedAction::NavSpeed, kBossRunSpeed));
  State& volley = graph.Volley(run);
  graph.OnArrival(run, graph.Reload(true, volley));

  State& retreat = graph.GoToNextHidePoint();
  // Both runs set their speed as they begin, so the 6.5 of a retreat lasts only until the next
  // ordinary run puts it back to 3.6.
  retreat.ActionOnce.emplace_back(Make<NavMeshSpeedAction>(&NavMeshSpeedAction::NavSpeed, kBossRetreatSpeed));
  graph.OnArrival(retreat, volley);
  behaviours.bossRetreat = retreat;
  behaviours.boss = graph.AwaitAlarm(false, volley);
}

State& MakeRider(State& remain) {
  GunmanGraph graph{"Rider", remain};
  State& ride = graph.Pause(false);
  graph.EndPause(ride, graph.Volley(ride));
  return graph.AwaitAlarm(false, ride);
}

// A plain Graph, as the horse has no gun to handle; its death switches navigation off instead of
// starting a ragdoll.
void AddHorse(Behaviours& behaviours) {
  State& remain = *behaviours.remain;
  Graph graph{"Horse", remain, {Make<NavOnOffAction>(&NavOnOffAction::NavigationAgent, false)}};
  State& gallop = graph.Add("Gallop", {SetFlag(cue::kGallop, true), Make<GoHidePointAction>()});
  // The link to itself is what takes it round: on arrival it enters the state again, whose
  // one-time actions send it to the next hide point.
  graph.Link(gallop, Make<CoverPointArriveDecision>(), gallop);
  behaviours.horse = graph.Add("Wait", {});
  graph.Link(*behaviours.horse, Make<AlarmDecision>(), gallop);

  Decision& gone = Make<DisableSelfDecision>(&DisableSelfDecision::ResetWithTimer, kHorseGoneAfter);
  behaviours.horseBolt = graph.Add("Bolt", {Make<GoCoverPoint>()});
  // The decision is used for what it does, not for where it leads: both outcomes are `remain`, and
  // the horse is switched off after 5 seconds.
  graph.Link(*behaviours.horseBolt, gone, remain);
  // Assigned outright, because the dead state has no transitions and Link needs one to insert
  // before.
  graph.Dead().transitions = {{gone, remain, remain}};
}

}  // namespace

// `remain` has to exist before the body runs, since every builder takes it as the "no change" end
// of its transitions.
Behaviours::Behaviours(const Catalog&) : remain(CreateAsset<State>("Remain")) {
  AddDuckers(*this);
  patrol = MakePatrol(*remain);
  lookout = MakeLookout(*remain);
  AddBoss(*this);
  rider = MakeRider(*remain);
  AddHorse(*this);
}

/*
 * Puts a gunman on a horse. The horse has a path agent and a state machine of its own, and the
 * gunman, built on its saddle socket, is tied to it by a rider controller. BuildRider depends on
 * its order: Mount copies the health, animator and agent that AddHorseBrain has set, and WireFalls
 * reads the links that Mount has made. From there two events decide how the pair parts: the
 * rider's death makes the horse bolt, and the horse's death throws the rider. Both end in Retire.
 */
#include "content/enemies/Rider.h"

#include "battle/enemy/EnemyController.h"
#include "battle/riders/HorseRiderController.h"
#include "battle/riders/TestRot.h"
#include "content/Catalog.h"
#include "content/effects/Effects.h"
#include "content/enemies/Behaviours.h"
#include "content/enemies/EnemyAnimators.h"
#include "content/figures/Horse.h"
#include "content/sounds/SceneSound.h"
#include "content/sounds/Sounds.h"
#include "content/tables/SharedAssets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/events/TimedRelays.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr std::array kCoats{HorseCoat::Bay, HorseCoat::Black, HorseCoat::Grey};

// Metres a second.
constexpr float kCirclingSpeed = 3.2f;
constexpr float kJockeyingSpeed = 1.5f;
constexpr float kArrivingSpeed = 6;  // of a reinforcement, up to its first point
constexpr float kBoltingSpeed = 6;

// The limit for the aiming solver of a mounted man: he may turn far past his shoulder before the
// aim gives out.
constexpr float kSaddleTwist = 140;    // degrees
constexpr float kHorseLingers = 4.4f;  // seconds, just short of when its graph switches it off

// The route's points are added to the post, not to the horse, so they stay where they are while
// the horse moves between them.
StateController& AddHorseBrain(SceneObject& post, const Horse& horse, const Catalog& catalog,
                               const RiderKit& kit, const RiderRoute& route) {
  SceneObject& object = *horse.root;
  const float cruisingSpeed = kit.chasing ? kJockeyingSpeed : kCirclingSpeed;
  auto& agent = object.Add<PathAgent>();
  agent.maxSpeed = route.comesFromAfar ? kArrivingSpeed : cruisingSpeed;
  // In a chase the agent moves the horse without turning it, so the heading it was given stays.
  agent.turnsObject = !kit.chasing;
  agent.turnSpeed = 240;
  agent.slowDownDistance = 0;
  agent.arriveDistance = 0.6f;

  auto& brain = object.Add<StateController>();
  brain.currentstate = catalog.Get<Behaviours>().horse;
  brain.remainState = catalog.Get<Behaviours>().remain;
  brain.navMeshAgent = agent;
  brain.Anim = horse.animator;
  brain.Health = object.Add<KRV_Health>();
  brain.Health->Max = 1;  // it goes down at the first hit, whatever the difficulty
  brain.Health->Diffuculty = catalog.Get<SharedAssets>().difficulty;
  brain.CoverPoint = AddPoint(post, {route.escape});
  AddRoute(post, brain, route.circuit);
  // A reinforcement gallops in at 6 and keeps that speed until a state change finds it at its
  // destination; from then on it circles at 3.2, or jockeys at 1.5 in a chase. For a horse that
  // was there from the start this sets the speed it already has.
  brain.StateChange.Wire(agent, [&agent, cruisingSpeed] {
    if (agent.ReachedDestination()) agent.maxSpeed = cruisingSpeed;
  });
  return brain;
}

// The hooves and the whinny start with the gallop.
void AddHorseSounds(StateController& brain, const Catalog& catalog) {
  SceneObject& object = brain.Object();
  AudioSource& hooves = AddLoop(object, catalog, "Gallop", 0.45f);
  hooves.positional = true;
  hooves.nearDistance = 9;
  // Runs at each change of state, so the loop is started just when it is silent; calling Play
  // regardless could begin the sound afresh in mid-stride.
  brain.StateChange.Wire(hooves, [&hooves, &brain] {
    if (brain.Health->isDead) return hooves.Stop();
    if (!hooves.IsPlaying()) hooves.Play();
  });

  const Sounds::Effect neigh = catalog.Get<Sounds>().neigh;
  auto& whinny = object.Add<CustomInvokeRepeatEvent>();
  whinny.StartTime = 0.6f;
  whinny.RepeatTime = 14;
  whinny.LaunchEvent.Wire(object, &PlaySound, neigh, Ref{object});
  brain.Health->Dead.Wire(object, &PlaySound, neigh, Ref{object});
}

// A fallen or riderless horse is no longer in the way of shots, and soon leaves the scene.
void Retire(SceneObject& horse, Collider& trunk) {
  // Both falls lead here and one may follow the other, as when a rider dies after his horse has
  // gone down. The disabled trunk marks a horse that is already retired, so the shrinking is not
  // started twice.
  if (!trunk.Enabled()) return;
  trunk.SetEnabled(false);
  horse.Get<CustomInvokeRepeatEvent>().StopInvoke();
  // Shrinks between 4.4 and 4.8 seconds after the call; the easing makes the horse swell a little
  // first.
  tween::Scale(horse, 0.01f, 0.4f).Eased(Ease::InBack).Delayed(kHorseLingers);
}

// Expects the brain's health, animator and agent to be set, and the enemy's animator to sit on the
// object that carries his EnemyChild, from which the solvers are taken.
HorseRiderController& Mount(EnemyController& enemy, StateController& horseBrain) {
  const auto& body = enemy._CurrentAnimator->Object().Get<EnemyChild>();
  body.aimIK->maxDegrees = kSaddleTwist;

  auto& rider = enemy.Object().Add<HorseRiderController>();
  rider._enemyController = enemy;
  rider._HorseStateController = horseBrain;
  rider._horseHealth = horseBrain.Health;
  rider._horseAnimator = horseBrain.Anim;
  rider._animator = enemy._CurrentAnimator;
  rider._aimIK = body.aimIK;
  rider._lookAtIK = body.LookAtIk;
  rider._armIK = body.armIK;
  rider._armIkSolver = enemy.Object().Add<ArmIkSolver>();
  rider._armIkSolver->aimIK = body.aimIK;
  rider._armIkSolver->armIk = body.armIK;
  enemy._health->Dead.Wire(rider, &HorseRiderController::EnemyDead);

  // Goes on the horse's object, unlike the rider controller, and drives both animators from the
  // horse's agent.
  auto& steering = horseBrain.Object().Add<TestRot>();
  steering.pathAgent = horseBrain.navMeshAgent;
  steering._HorseAnimator = horseBrain.Anim;
  steering._RiderAnimator = enemy._CurrentAnimator;
  return rider;
}

// The handlers outlive this call, so they may hold on to scene objects and components but not to
// `horse`, which is a local of BuildRider. That is why its root and its trunk are bound to
// references of their own first.
void WireFalls(HorseRiderController& rider, const Horse& horse, const Catalog& catalog) {
  EnemyController& enemy = *rider._enemyController;
  StateController& horseBrain = *rider._HorseStateController;
  SceneObject& object = *horse.root;
  horse.body->tag = "Animal";
  Collider& trunk = horse.body->Add<BoxCollider>(Vec3{0.7f, 0.8f, 1.9f});
  SceneObject& dust = object.AddChild("Dust");
  effects::HoofDust(dust);
  dust.SetActive(false);
  horseBrain.StateChange.Wire(dust, [&dust, &horseBrain] { dust.SetActive(!horseBrain.Health->isDead); });

  rider.EnemyDeadEvent.Wire(object, [&, bolt = catalog.Get<Behaviours>().horseBolt] {
    horseBrain.TransitionToState(bolt);
    // Set after the transition, because a state change that finds the horse at its destination
    // puts the cruising speed back.
    horseBrain.navMeshAgent->maxSpeed = kBoltingSpeed;
    Retire(object, trunk);
  });
  // The rider is still alive here: his own state machine is stopped so that it can't act during
  // the fall, and his aim is released.
  horseBrain.Health->Dead.Wire(enemy, [&] {
    enemy._stateController->aiActive = false;
    enemy._CurrentAnimator->SetTrigger(cue::kFall);
    enemy.AimIkActivate(0, 0.2f);
    Retire(object, trunk);
  });
}

}  // namespace

EnemyController& BuildRider(SceneObject& post, const Catalog& catalog, const RiderKit& kit,
                            const RiderRoute& route) {
  SceneObject& object = AddPoint(post, route.start);
  object.name = "Horse";
  // Coats repeat after three outfits: outfit 4 gives 4 % 3 = 1, the black one.
  const Horse horse = BuildHorse(object, kCoats.at(kit.outfit % kCoats.size()));
  horse.animator->SetGraph(HorseAnimator());
  horse.animator->SetBool(cue::kGallop, kit.chasing);
  StateController& horseBrain = AddHorseBrain(post, horse, catalog, kit, route);
  AddHorseSounds(horseBrain, catalog);

  EnemyController& enemy = BuildGunman(horse.saddleSocket->AddChild("Rider"), catalog,
                                       {.look = BanditLook(kit.outfit), .rifle = kit.rifle, .mounted = true},
                                       *catalog.Get<Behaviours>().rider);
  HorseRiderController& rider = Mount(enemy, horseBrain);
  // The arm solver is added for every rider but works just for those with a rifle.
  rider._armIkSolver->SetEnabled(kit.rifle);
  WireFalls(rider, horse, catalog);
  ThrowWhenKilled(enemy, kit.chasing ? Vec3{1.5f, 2, -7} : Vec3{1.5f, 1.8f, -1});
  // Frozen, he is carried off with the land.
  if (kit.chasing) rider.EnemyDeadLate.Wire(enemy, &EnemyController::RagdolRigibodyDisable);
  return enemy;
}

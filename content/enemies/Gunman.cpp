/*
 * Puts an armed enemy together from components on a scene object, then leaves him to run on
 * events. BuildGunman adds the controller and the health first, and the helpers pass their results
 * on through the controller's fields, so the body has to come before the shot and the brain.
 * Handlers wired here carry damage and death to the flash, sounds, health bar, hit colliders and
 * gun. The functions after BuildFootman mostly work on an enemy that is already built.
 */
#include "content/enemies/Gunman.h"

#include "battle/enemy/EnemyClothSetter.h"
#include "battle/enemy/EnemyController.h"
#include "battle/enemy/HealthBarDisable.h"
#include "battle/hits/Damagable.h"
#include "battle/hits/HeadShot.h"
#include "content/Catalog.h"
#include "content/Layers.h"
#include "content/enemies/Behaviours.h"
#include "content/enemies/EnemyAnimators.h"
#include "content/enemies/EnemyEffects.h"
#include "content/models/Guns.h"
#include "content/sounds/Sounds.h"
#include "content/tables/SharedAssets.h"
#include "content/ui/Kit.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/math/Numbers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TargetIndicator.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/pool/Spawners.h"

namespace {

constexpr int kHeadMultiplier = 2;  // the last-bullet test counts on it
constexpr float kGunToss = 210;     // newtons for one step
constexpr Color kOutline = Color::Hex(0xFFE7B0);
constexpr Color kHitFlash{1, 0.95f, 0.85f, 0.85f};
const Vec2 kPauseSeconds{0.2f, 1.5f};

// Stouter than he looks, and with the hat counting as head: a near miss on a phone should be a hit.
const RagdollBuild kHitBuild{.chestWidth = 0.52f, .hipWidth = 0.44f, .headRadius = 0.21f, .armRadius = 0.09f};

struct WardrobeEntry {
  bool EnemyClothSetter::*flag;
  Ref<SceneObject> EnemyClothSetter::*model;
};

// In the order of kBanditLooks.
using Cloth = EnemyClothSetter;
// Sized by kBanditLooks, not by the rows below. A look added there without a row here would still
// compile, but with null member pointers, which Dress must not apply.
constexpr std::array<WardrobeEntry, kBanditLooks.size()> kWardrobe{{
    {&Cloth::WesternGuy01, &Cloth::WesternGuy01Model},
    {&Cloth::WesternGuy02, &Cloth::WesternGuy02Model},
    {&Cloth::WesternGuy03, &Cloth::WesternGuy03Model},
    {&Cloth::WesternGuy04, &Cloth::WesternGuy04Model},
    {&Cloth::WesternGuy05, &Cloth::WesternGuy05Model},
    {&Cloth::WesternGuy06, &Cloth::WesternGuy06Model},
    {&Cloth::WesternGuy07, &Cloth::WesternGuy07Model},
    {&Cloth::WesternGuy08, &Cloth::WesternGuy08Model},
    {&Cloth::WesternGuy09, &Cloth::WesternGuy09Model},
}};

// The enemy switches it on, and off at his death.
void AddOutline(SceneObject& object) {
  auto& outline = object.Add<Outline>();
  outline.width = 4;
  outline.SetEnabled(false);
}

// Only the model that he wears is built.
SkinnedRenderer& Dress(const Figure& figure, Look look) {
  SkinnedRenderer& body = AddBody(figure, look);
  AddOutline(body.Object());
  const auto bandit = std::ranges::find(kBanditLooks, look);
  if (bandit == kBanditLooks.end()) return body;

  // The position in kBanditLooks is also the row: the third look gives 2, hence WesternGuy03. A
  // look from outside that list has returned above, without an EnemyClothSetter on the figure.
  const WardrobeEntry& entry = kWardrobe.at(bandit - kBanditLooks.begin());
  auto& clothes = figure.root->Add<EnemyClothSetter>();
  clothes.*entry.flag = true;
  clothes.*entry.model = body.Object();
  body.Object().SetActive(false);
  return body;
}

// It collides only once it has been dropped, and never stops a shot.
Collider& MakeDroppable(SceneObject& object, Vec3 size, Vec3 centre) {
  object.layer = Physics::kIgnoreRaysLayer;
  auto& collider = object.Add<BoxCollider>(size, centre);
  collider.SetEnabled(false);
  return collider;
}

// Hangs the gun in the right hand. The muzzle's z serves as the length of its box: at 0.3 the box
// is 0.3 long and centred 0.15 ahead, so it runs from the gun's origin to the muzzle.
void AddGun(EnemyController& enemy, EnemyChild& parts, const Figure& figure, const GunModel& model) {
  SceneObject& gun = figure.rightHandSocket->AddChild("Gun");
  gun.Add<MeshRenderer>(model.mesh);
  Collider& collider = MakeDroppable(gun, {0.06f, 0.14f, model.muzzle.z}, kForward * (model.muzzle.z / 2));
  enemy.DeadEvent.Wire(collider, [&collider, family = figure.root] {
    // Looked up at the moment of death, since AddGun adds no rigid body; one must be on the gun
    // when this handler runs. The family is set before the collider goes on.
    collider.Object().Get<RigidBody>().family = family;
    collider.SetEnabled(true);
  });
  enemy._riffleForceSpeed = kGunToss;
  parts.Weapon = gun;
  parts.FirePoint = gun.AddChild("Muzzle", model.muzzle);
}

SceneObject& AddLooseHat(const Figure& figure, Look look) {
  SceneObject& hat = AddHat(figure, UsualHat(look));
  AddOutline(hat);
  MakeDroppable(hat, {0.45f, 0.16f, 0.45f}, {0, 0.08f, 0});
  auto& body = hat.Add<RigidBody>(BodyKind::Kinematic);
  body.mass = 0.8f;
  body.drag = 0.6f;
  body.family = figure.root;
  return hat;
}

// Makes a target of each ragdoll collider. They share one controller and one health, so hits on an
// arm and on the chest drain the same store. Needs enemy._health to be set already.
void AddHitReceivers(EnemyController& enemy, const Ragdoll& ragdoll, SceneObject& hat,
                     const Catalog& catalog) {
  for (const Ref<Collider>& collider : ragdoll.colliders) {
    SceneObject& part = collider->Object();
    part.tag = "EnemyCollider";
    auto& receiver = part.Add<Damagable>();
    receiver.enemyController = enemy;
    receiver.health = enemy._health;
    // Shots pass through the dead.
    enemy.DeadEvent.Wire(part, [&part] { part.layer = Physics::kIgnoreRaysLayer; });
  }
  SceneObject& head = ragdoll.head->Object();
  // Fetches the Damagable that the loop above has added, so this must stay below it.
  head.Get<Damagable>().MultiplyDamage = kHeadMultiplier;
  auto& headShot = head.Add<HeadShot>();
  headShot.enemyController = enemy;
  headShot._hat = hat;
  headShot.HeadShotEvent.Wire(hat.Get<Outline>(), &Outline::SetEnabled, false);
  headShot.HeadShotParticle = catalog.Get<EnemyEffects>().headShot;
  headShot._headShotSound = catalog.Get<Sounds>().headShot;
}

// A hit sets the wash to 0.85 alpha and lets it fade to 0 in a quarter of a second. The earlier
// fade is killed first, or two hits 0.1 s apart would have two tweens pulling at the same alpha.
void FlashWhenHit(KRV_Health& health, SkinnedRenderer& body) {
  health.TakeDamage.Wire(body, [&body] {
    body.material.wash = kHitFlash;
    tween::KillAll(body);
    tween::Field(body, body.material.wash.a, 0, 0.25f);
  });
}

EnemyChild& AddBodyVariant(EnemyController& enemy, const Catalog& catalog, const GunmanKit& kit) {
  const Figure figure = BuildSkeleton(enemy.Object().AddChild("Figure"));
  const Ragdoll ragdoll = BuildRagdoll(*figure.root, RagdollBonesOf(figure), kHitBuild);
  figure.root->SetLocalScale(kit.size);
  FlashWhenHit(*enemy._health, Dress(figure, kit.look));
  AddHitReceivers(enemy, ragdoll, AddLooseHat(figure, kit.look), catalog);

  const Armament armament = kit.rifle ? Armament::Rifle : Armament::Pistol;
  figure.animator->SetGraph(kit.mounted ? RiderAnimator(armament) : GunmanAnimator(armament));
  // The shot is timed by the animation: Fire runs when the clip reaches kFireEvent. The graph may
  // still reach that point after he has died, hence the test.
  figure.animator->EventNamed(kFireEvent).Wire(enemy, [&enemy] {
    if (!enemy._isDead) enemy.Fire();
  });
  enemy._Animators = {figure.animator};
  enemy._CurrentAnimator = figure.animator;

  const FigureSolvers solvers = AddSolvers(figure);
  auto& parts = figure.root->Add<EnemyChild>();
  parts.aimIK = solvers.aim;
  parts.armIK = solvers.arm;
  // With a pistol he stands side-on and aims one-handed, his free hand out of reach of the gun.
  if (!kit.rifle) solvers.arm->weight = 0;
  parts.LookAtIk = solvers.lookAt;
  parts._colliders = ragdoll.colliders;
  parts._Hips = figure[Bone::Hips];
  parts._headBone = figure[Bone::Head];
  AddGun(enemy, parts, figure, kit.rifle ? OutlawRifle() : OutlawRevolver());
  return parts;
}

void AddShot(EnemyController& enemy, SceneObject& muzzle, const Catalog& catalog) {
  const auto& effects = catalog.Get<EnemyEffects>();
  enemy.PoolerCenter = catalog.Get<SharedAssets>().pool;
  enemy.SpawnBullet = effects.tracer;
  enemy.HitEffect = effects.impact;
  enemy._HitEffectMask = LayerMask::Of({layers::kGround});

  auto& flash = muzzle.Add<KRV_Instantiate_Pooler>();
  flash.PoolerCenter = enemy.PoolerCenter;
  flash.SpawnThisObject = effects.muzzleFlash;
  flash.SpawnPoint = {muzzle};
  flash.rotation = true;
  enemy.FireEvent.Wire(flash, &KRV_Instantiate_Pooler::SpawnIt);
  enemy.FireEvent.Wire(muzzle, &PlaySound, catalog.Get<Sounds>().enemyShot, Ref{muzzle});
}

// Hung on the enemy, not on the scaled figure, so kit.size changes neither its height nor its
// width. At 0.006 m a unit, 150 by 28 comes to 0.9 m by about 0.17 m.
void AddHealthBar(EnemyController& enemy) {
  constexpr Vec2 kSize{150, 28};
  SceneObject& bar = enemy.Object().AddChild("HealthBar", {0, 2.45f, 0});
  bar.Add<Canvas>(WorldPlacement{.size = kSize, .metresPerUnit = 0.006f, .showsThroughWalls = true});
  bar.SetActive(false);
  AddHealthFillings(bar, *enemy._health, kSize);

  auto& timer = bar.Add<HealthBarDisable>();
  timer.health = enemy._health;
  enemy._health->TakeDamage.Wire(timer, &HealthBarDisable::StartHealth);
  enemy.DeadEvent.Wire(timer, &HealthBarDisable::DisableMe);
}

// They stay dark until the alarm.
void AddIndicators(EnemyController& enemy) {
  using enum TargetIndicator::Kind;
  // There are two switches here: the object is inactive and both components are disabled.
  // RaiseAlarm enables the components and does not touch the object's own state.
  SceneObject& object = enemy.Object().AddChild("Indicator");
  object.SetActive(false);
  enemy.IndicatorOn = object.Add<TargetIndicator>(OnScreen, Sprite::Named("enemy-mark"));
  enemy.IndicatorOn->size = 54;
  enemy.IndicatorOff = object.Add<TargetIndicator>(OffScreen, Sprite::Named("enemy-arrow"));
  enemy.IndicatorOn->SetEnabled(false);
  enemy.IndicatorOff->SetEnabled(false);
  enemy._Indicator = true;
}

// Needs the health and the animator, so it runs after AddBodyVariant. The StateChange handler
// recomputes aiActive each time, so while he lives a change of state also turns the brain on
// again.
StateController& AddBrain(EnemyController& enemy, State& behaviour, const Catalog& catalog) {
  auto& brain = enemy.Object().Add<StateController>();
  brain.currentstate = behaviour;
  brain.remainState = catalog.Get<Behaviours>().remain;
  brain.Health = enemy._health;
  brain.Anim = enemy._CurrentAnimator;
  brain.RandomWaitTimer = kPauseSeconds;
  // Once he lies in the dead state, no health threshold may send him running again.
  brain.StateChange.Wire(brain, [&brain] { brain.aiActive = !brain.Health->isDead; });
  return brain;
}

void AddHitSounds(EnemyController& enemy, const Sounds& sounds) {
  const Ref<SceneObject> self = enemy.Object();
  enemy._health->TakeDamage.Wire(enemy, &PlaySound, sounds.hit, self);
  enemy.DeadEvent.Wire(enemy, &PlaySound, sounds.kill, self);
  enemy.DeadEvent.Wire(enemy, &PlaySound, sounds.groan, self);
}

}  // namespace

// Wraps round: with nine looks, outfit 11 gives index 2, the third. A negative number becomes
// unsigned before the division, so its index stays in range but does not count back from the end.
Look BanditLook(int outfit) { return kBanditLooks.at(outfit % kBanditLooks.size()); }

// The steps lean on earlier ones: the hit receivers refer to the health, AddShot needs the muzzle
// that AddBodyVariant makes, and the brain reads _CurrentAnimator. Keep this order when adding a
// step.
EnemyController& BuildGunman(SceneObject& object, const Catalog& catalog, const GunmanKit& kit,
                             State& behaviour) {
  object.tag = "Enemy";
  auto& enemy = object.Add<EnemyController>();
  enemy._outline = true;
  enemy._outlineColor = kOutline;
  enemy.DamageBulletNumber = catalog.Get<EnemyEffects>().damageNumber;
  enemy._health = object.Add<KRV_Health>();
  enemy._health->Diffuculty = catalog.Get<SharedAssets>().difficulty;
  enemy._health->Dead.Wire(enemy, &EnemyController::EnemyDead);

  AddShot(enemy, *AddBodyVariant(enemy, catalog, kit).FirePoint, catalog);
  AddHitSounds(enemy, catalog.Get<Sounds>());
  AddHealthBar(enemy);
  AddIndicators(enemy);
  enemy._stateController = AddBrain(enemy, behaviour, catalog);
  return enemy;
}

EnemyController& BuildFootman(SceneObject& post, const Catalog& catalog, const GunmanKit& kit,
                              State& behaviour, const Placement& place) {
  SceneObject& object = AddPoint(post, place);
  object.name = "Enemy";
  EnemyController& enemy = BuildGunman(object, catalog, kit, behaviour);
  enemy._pathAgent = object.Add<PathAgent>();

  StateController& brain = *enemy._stateController;
  brain.navMeshAgent = enemy._pathAgent;
  brain.CoverPoint = AddPoint(post, place);
  brain.TurnPlayer = true;
  // He falls at once, even while the dead-eye volley has his graph paused.
  enemy.DeadEvent.Wire(enemy, &EnemyController::RagdolActivate);
  return enemy;
}

SceneObject& AddPoint(SceneObject& parent, const Placement& place) {
  SceneObject& point = parent.AddChild("Point", place.position);
  point.SetLocalEuler({0, place.yaw, 0});
  return point;
}

// The points go under the post, not under him, or they would move as he walks. A route of three
// starts at index 1; one point or none gives 0. The index comes from the route alone, so
// HidePoints should be empty beforehand.
void AddRoute(SceneObject& post, StateController& brain, const std::vector<Vec3>& route) {
  for (const Vec3& position : route) brain.HidePoints.emplace_back(AddPoint(post, {position}));
  brain.nextWayPoint = CountOf(route) > 1 ? 1 : 0;
}

void RaiseAlarm(EnemyController& enemy) {
  enemy._stateController->AlarmFunc(true);
  // The search begins at the parent, because from the enemy himself it would find his own
  // StateController. It gives null for a man with no horse above him. The enemy must have a
  // parent.
  if (auto* horse = enemy.Object().Parent()->FindInParents<StateController>()) horse->AlarmFunc(true);
  enemy.IndicatorOn->SetEnabled(true);
  enemy.IndicatorOff->SetEnabled(true);
}

// Speeds rise with a part's height above his root: 0.45 of the velocity at 0 m, 0.725 at 0.7 m,
// all of it at 1.4 m. They are added to the present motion, so two calls add up. Each collider's
// object must carry a RigidBody by then.
void ThrowRagdoll(EnemyController& enemy, Vec3 velocity) {
  constexpr float kShareOfTheFeet = 0.45f;  // the higher parts fly the faster, which tips him over
  constexpr float kShoulderHeight = 1.4f;
  const SceneObject& root = enemy.Object();
  for (const Ref<Collider>& collider : enemy._Collider) {
    const float height = collider->Object().Position().y - root.Position().y;
    const float share = Lerp(kShareOfTheFeet, 1.0f, height / kShoulderHeight);
    RigidBody& body = collider->Object().Get<RigidBody>();
    body.SetVelocity(body.Velocity() + root.Rotation() * velocity * share);
  }
}

void ThrowWhenKilled(EnemyController& enemy, Vec3 velocity) {
  enemy._health->Dead.Wire(enemy, [&enemy, velocity] { ThrowRagdoll(enemy, velocity); });
}

// The rim is a sixth of the height and comes off every side: 150 by 28 leaves fillings of about
// 140.7 by 18.7.
void AddHealthFillings(SceneObject& parent, KRV_Health& health, Vec2 size) {
  const float rim = size.y / 6;
  kit::Box(parent, "Track", {}, size, {.color = theme::kDarkLeather, .radius = size.y / 3});
  const auto addFilling = [&](const char* name, Color color) -> UiImage& {
    UiImage& filling = kit::Box(parent, name, {}, size - 2 * rim, {.color = color, .radius = size.y / 5});
    filling.fill = Fill::FromLeft;
    return filling;
  };
  // Added before the red one, so that the red lies on top and the cream shows where it has shrunk.
  health.Bar02 = addFilling("Lost", theme::kCream);
  health.Bar01 = addFilling("Health", Color::Hex(0xE8402F));
}

/*
 * Puts together the player's side of a level, each step filling fields of one PlayerController
 * that later steps read. The walker comes first, then the managers he talks to, his figure and his
 * view. The weapons need hands from both the figure and the view, and the booster gear needs the
 * weapon manager. The covers come last, since they read the weapon chosen in AddWalker and the ray
 * mask set with the main camera. Moving a step ahead of one that feeds it leaves it with empty
 * references.
 */
#include "content/player/PlayerRig.h"

#include "battle/player/PlayerController.h"
#include "battle/player/ShootableTimeSetter.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/Layers.h"
#include "content/figures/Horse.h"
#include "content/levels/LevelDescription.h"
#include "content/player/AimGesture.h"
#include "content/player/BattleScreen.h"
#include "content/player/BodyPoser.h"
#include "content/player/BoosterGear.h"
#include "content/player/Covers.h"
#include "content/player/PlayerView.h"
#include "content/player/ShotEffects.h"
#include "content/player/TravelSounds.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/tables/SharedAssets.h"
#include "content/weapons/Armory.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kSaddleEyeHeight = 2.45f;
constexpr float kSettleSeconds = 0.35f;
constexpr float kAimSeconds = 0.3f;  // until the character's level says otherwise

// Makes the object that moves through the level, without a visible body. It sets one of _Rifle and
// _pistol, the pistol for any level weapon other than the rifle, and AddCover later takes its
// zoomed sensitivity from _Rifle.
PlayerController& AddWalker(const SceneFrame& frame, const LevelDescription& level) {
  SceneObject& object = frame.root.AddChild("Player", level.start.position);
  object.SetLocalEuler({0, level.start.yaw, 0});
  object.tag = "Player";
  // The shoulder views cast rays from eyes that may lie inside or behind his own capsule, so he is
  // kept on the layer that rays ignore.
  object.layer = Physics::kIgnoreRaysLayer;
  // The capsule stands on the ground, from 0 to 1.8 metres. A cover's arrival sphere is centred at
  // the same 0.9, so the two touch when he is 0.3 + 0.5 = 0.8 metres from the cover.
  object.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
  object.Add<RigidBody>(BodyKind::Kinematic);

  auto& player = object.Add<PlayerController>();
  player._pathAgent = object.Add<PathAgent>();
  player._pathAgent->maxSpeed = kRunSpeed;
  // He starts at rest, and the agent stays off until something sends him on his way.
  player._pathAgent->SetEnabled(false);
  player._transitionTime = kSettleSeconds;
  player._health = object.Add<KRV_Health>();
  player._health->Diffuculty = frame.catalog.Get<SharedAssets>().difficulty;
  (level.weapon == LevelWeapon::Rifle ? player._Rifle : player._pistol) = true;
  player.BonusLevel = level.kind == LevelKind::Bonus;
  // The land would slide on past a bullet that hangs in the air.
  player.LastSlowMotionBulletCancel = level.IsRide();
  return player;
}

// Enemy bullets whistle past his ears rather than fly into the lens.
void AddTargetPoints(PlayerController& player, float eyeHeight) {
  // The targets hang from the player's object and not from the head bone, so the animation does
  // not shake them.
  SceneObject& eyes = player.Object().AddChild("HeadTarget", {0, eyeHeight, 0});
  player.HeadTargetPoint = eyes;
  for (const Vec3& offset : {Vec3{-0.55f, 0.1f, 0}, Vec3{0.55f, 0, 0}, Vec3{-0.3f, -0.5f, 0},
                             Vec3{0.35f, -0.45f, 0}, Vec3{0.1f, 0.55f, 0}}) {
    // On foot, with the eyes at 1.6, these points lie between 1.1 and 2.15 metres above the
    // ground.
    player._shootingPoints.push_back(eyes.AddChild("ShootingPoint", offset));
  }
}

// The horse runs away from the pursuers, so towards the cover's camera. Returns its saddle.
SceneObject& AddHorse(PlayerController& player, const Placement& place) {
  // The mount is a sibling of the player's object, so it does not inherit his movement or turning;
  // _HorseParent is the handle for moving it.
  SceneObject& mount = player.Object().Parent()->AddChild("Mount", place.position);
  player.HorseBonusLevel = true;
  player._HorseParent = mount;

  SceneObject& object = mount.AddChild("PlayerHorse");
  // The turn goes on the horse and not on the mount, which keeps its axes unrotated. A start yaw
  // of 90 gives the horse 270.
  object.SetLocalEuler({0, place.yaw + 180, 0});
  const Horse horse = BuildHorse(object, HorseCoat::Pinto);
  auto graph = std::make_shared<AnimatorGraph>();
  // The single state has no links, so the horse gallops throughout.
  graph->AddState("Gallop", HorseClip(HorseMotion::Gallop));
  horse.animator->SetGraph(graph);
  return *horse.saddleSocket;
}

// The volley sets the mount to a pose of its own. Resting close to that pose, under a parent that undoes it,
// the gun sits straight in the hand and is only canted while he fans it.
SceneObject& AddPistolMount(SceneObject& hand) {
  const Vec3 restPosition{0.09f, 0.0516f, 0.0125f};
  const Quat restRotation = FromEuler({26.435f, 3.817f, 15});
  // The grip is the exact inverse of the rest pose: its offset and the mount's cancel out, as do
  // the two rotations, so at rest the mount coincides with the hand. Both are worked out from the
  // same two constants, which can thus be changed without moving the resting gun.
  SceneObject& undo = hand.AddChild("Grip", glm::inverse(restRotation) * -restPosition);
  undo.SetLocalRotation(glm::inverse(restRotation));
  SceneObject& mount = undo.AddChild("PistolMount", restPosition);
  mount.SetLocalRotation(restRotation);
  return mount;
}

// Builds the skeleton under the saddle for a rider, otherwise under the player's object, and hands
// its bones to the controller. The body of a rider thus moves with the horse, while the
// controller, the collider and the poser stay on the player's object.
Figure AddFigure(PlayerController& player, const LevelDescription& level) {
  const bool riding = level.kind == LevelKind::Horse;
  SceneObject& body = (riding ? AddHorse(player, level.start) : player.Object()).AddChild("Body");
  body.layer = layers::kPlayerBody;
  const Figure figure = BuildSkeleton(body);

  player._animator = figure.animator;
  player._headBone = figure[Bone::Head];
  player._shootingTarget = player._headBone->AddChild("ShootingTarget");
  // One mount serves as the weapon manager's right hand, the parent of the held dynamite and that
  // of the volley flash.
  player.PistolRightHandRoot = AddPistolMount(*figure.rightHandSocket);

  auto& poser = player.Object().Add<BodyPoser>();
  poser.player = player;
  poser.aim = AddSolvers(figure).aim;
  // As a child of ShootingTarget the point swings round the head when that object turns: 10
  // degrees move it about 2.6 metres at this distance of 15.
  poser.aim->target = player._shootingTarget->AddChild("AimPoint", kForward * 15.f);
  return figure;
}

void WirePeers(const SceneFrame& frame, PlayerController& player) {
  player._eventManager = frame.catalog.Get<SharedAssets>().eventBus;
  player._saveLoadManager = frame.Manager<SaveLoadManager>();
  player._menuController = frame.Manager<MenuController>();
  player._moneyController = frame.Manager<MoneyController>();
  player.ostraAnalytics = frame.Manager<OstraAnalytics>();
  player._enemyLevelManager = frame.Manager<EnemyLevelManager>();
  player._uiWindowManager = frame.Manager<UiWindowManager>();
  player._levelProgressController = frame.Manager<LevelProgressController>();

  auto& exposure = frame.Manager<ShootableTimeSetter>();
  exposure.playerController = player;
  // Copied from the player, so the menu controller must have been looked up above.
  exposure.menuController = player._menuController;
}

// Gives the manager two pairs of hands, the first-person ones made by AddPlayerView and those of
// the figure. Both a first pistol and a first rifle are set, whichever of them the level uses.
void AddWeapons(const SceneFrame& frame, PlayerController& player, const Figure& figure) {
  const auto& armory = frame.catalog.Get<Armory>();
  auto& weapons = frame.Manager<WeaponManager>();
  player._weaponManager = weapons;
  weapons._playerController = player;
  weapons.weaponDataCenter = armory.weapons;
  weapons.SelectedPistolIndex = armory.firstPistol;
  weapons.SelectedRifleIndex = armory.firstRifle;
  weapons.FpsRightHand = player._weaponRoot;
  weapons.FpsLeftHand = player._weaponRootLeft;
  weapons.PlayerRightHand = player.PistolRightHandRoot;
  weapons.PlayerLeftHand = figure.leftHandSocket;
}

void WireLifeAndDeath(const SceneFrame& frame, PlayerController& player) {
  const auto& sounds = frame.catalog.Get<Sounds>();
  player.PlayerGetDamage.Wire(*sounds.playerHurt, &SimpleAudioEvent::Play, Ref{player.Object()});
  player.PlayerDead.Wire(player, &PlayerController::AimDisable);
  player.PlayerDead.Wire(player, &PlayerController::FailLevelFunc);
  // The listener takes the event manager at construction, so WirePeers must have run.
  auto& bus = player.Object().Add<KRV_EventManagerListener>(player._eventManager);
  bus.Entry("Revive").NoneEvent.Wire(player, &PlayerController::FocusButtonActive);
}

}  // namespace

PlayerRig BuildPlayerRig(const SceneFrame& frame, const LevelDescription& level) {
  const float eyeHeight = level.kind == LevelKind::Horse ? kSaddleEyeHeight : kEyeHeight;
  PlayerController& player = AddWalker(frame, level);
  WirePeers(frame, player);
  AddTargetPoints(player, eyeHeight);
  const Figure figure = AddFigure(player, level);
  AddPlayerView(frame, player, eyeHeight);
  player.SetAimSpeed(kAimSeconds);
  AddWeapons(frame, player, figure);
  AddShotEffects(frame, player);
  AddTravelSounds(player, frame.catalog, level.kind);
  player.Object().Add<AimGesture>().player = player;
  const BattleScreen screen = AddBattleScreen(frame, player, level);
  AddBoosterGear(frame, player);
  WireLifeAndDeath(frame, player);

  PlayerRig rig{player, figure, {}, screen.root, screen.buttons};
  // Covers keep the order of the fights, so coverTargets[i] belongs to level.fights[i]; a level
  // without fights leaves the list empty.
  for (const FightDescription& fight : level.fights) {
    rig.coverTargets.push_back(AddCover(player, fight.cover, eyeHeight));
  }
  return rig;
}

/*
 * Turns the level's managers, the player's figure and a newly built opponent into a quick-draw
 * duel. Both men run on graphs from DuelGraph, and events in their motions handle the guns, light
 * the muzzle flashes and report the player's shot to DualController. The order in BuildDuel
 * matters: both animators must be in DualController before the screen and the outcomes are wired
 * to them, and the shot button exists only after AddDuelScreen.
 */
#include "content/enemies/Duel.h"

#include "battle/duel/DualController.h"
#include "battle/duel/EnemyDuel.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/enemies/DuelScreen.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/Gunman.h"
#include "content/figures/FigureClips.h"
#include "content/league/LeagueTables.h"
#include "content/models/Guns.h"
#include "content/player/BodyPoser.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/tables/SharedAssets.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "meta/league/RankData.h"
#include "platform/animation/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "toolkit/events/StepRelays.h"

namespace {

// The second goes without the gun belt, which his coat would hide.
constexpr std::array kOpponentLooks{Look::RedBandit, Look::Undertaker, Look::BlueBandit,
                                    Look::Bandolero, Look::Deserter,   Look::PurpleBandit};
constexpr std::array kOpponentHats{Hat::Outlaw, Hat::Gambler, Hat::Sombrero, Hat::Preacher, Hat::Bowler};

constexpr float kSweepSeconds = 1.5f;
constexpr int kCameraPriority = 100;
// Set on the opponent once the player has moved. Until then he draws at leisure, so that his shot falls when
// the time-out's does.
constexpr char kHurried[] = "Hurried";
// A playback speed: the draw takes 1 / 0.525, about 1.9, times as long as at full speed.
constexpr float kLeisurelyDraw = 0.525f;

// The league's rivals who go by a handle, so that the opponent may turn up again in the player's table. A
// handle fits the man he always is; a given name might not.
struct Gunslingers {
  explicit Gunslingers(const Catalog& catalog) {
    for (const auto& league : catalog.Get<LeagueTables>().rivals) {
      for (const Ref<RankData>& rival : league) {
        if (rival->PlayerName.find(' ') == std::string::npos) profiles.push_back(rival);
      }
    }
  }

  std::vector<Ref<RankData>> profiles;
};

// Dead and Hit can break in on any state. Cheer is linked from Draw alone, so Won takes effect
// only there. No link leads back to Stance: a graph carries its man through one duel.
AnimatorGraphPtr DuelGraph(bool opponent) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Stance", FigureClip(Motion::DuelStance));
  graph->AddState("Draw", FigureClip(Motion::DuelDraw));
  graph->AddState("SlowDraw", FigureClip(Motion::DuelDraw)).Speed(kLeisurelyDraw);
  graph->AddState("Hit", FigureClip(Motion::DuelHit));
  graph->AddState("Dead", FigureClip(opponent ? Motion::Die : Motion::DuelFall));
  graph->AddState("Cheer", FigureClip(Motion::Cheer));
  graph->LinkFromAny("Dead").OnTrigger("Dead").Fade(0.08f);
  graph->LinkFromAny("Hit").OnTrigger("Hit").Fade(0.05f);
  graph->Link("Draw", "Cheer").OnTrigger("Won").Fade(0.3f);
  // Shares its trigger with the next link, so it must come first: while Hurried is false it is
  // taken and he draws slowly; once the flag is true, the choice passes to the link at full speed.
  // The player's graph goes without it.
  if (opponent) graph->Link("Stance", "SlowDraw").OnTrigger("Shot").When(kHurried, false).Fade(0.05f);
  graph->Link("Stance", "Draw").OnTrigger("Shot").Fade(0.03f);
  return graph;
}

KRV_Instantiate_Pooler& AddSpawner(SceneObject& point, const Catalog& catalog, Ref<ObjectTemplate> effect) {
  auto& spawner = point.Add<KRV_Instantiate_Pooler>();
  spawner.PoolerCenter = catalog.Get<SharedAssets>().pool;
  spawner.SpawnThisObject = effect;
  spawner.SpawnPoint = {point};
  spawner.rotation = true;
  return spawner;
}

KRV_Instantiate_Pooler& AddWound(const Figure& figure, const Catalog& catalog) {
  return AddSpawner(figure[Bone::Chest].AddChild("Wound", {0, 0.1f, 0.1f}), catalog,
                    catalog.Get<EnemyEffects>().blood);
}

void AddMuzzleFlash(const Figure& figure, const Catalog& catalog) {
  // Hangs on the hand socket and not on a revolver, so the flash does not depend on which gun is
  // active.
  SceneObject& muzzle = figure.rightHandSocket->AddChild("DuelMuzzle", OutlawRevolver().muzzle);
  figure.animator->EventNamed(kFireEvent)
      .Wire(AddSpawner(muzzle, catalog, catalog.Get<EnemyEffects>().muzzleFlash),
            &KRV_Instantiate_Pooler::SpawnIt);
}

SceneObject& AddRevolver(SceneObject& socket) {
  SceneObject& gun = socket.AddChild("Revolver");
  gun.Add<MeshRenderer>(OutlawRevolver().mesh);
  return gun;
}

void AddOpponent(const SceneFrame& frame, const Placement& place, DualController& duel) {
  SceneObject& object = AddPoint(frame.root, place);
  object.name = "Opponent";
  const Figure figure = BuildSkeleton(object);
  figure.animator->SetGraph(DuelGraph(true));

  auto& opponent = object.Add<EnemyDuel>();
  // The belt takes index 0 and stays active, so the looks count from 1, the Undertaker being 2.
  // Moving an entry here or in kOpponentLooks changes what an index means.
  opponent.Bodies = {AddGunBelt(figure)};
  for (const Look look : kOpponentLooks)
    opponent.Bodies.emplace_back(AddBody(figure, look))->Object().SetActive(false);
  for (const Hat hat : kOpponentHats) opponent.RandomHats.emplace_back(AddHat(figure, hat))->SetActive(false);
  // One gun in two places: he starts with the holstered copy in sight and the one in his hand
  // hidden, until the draw event calls TakeWeapon.
  opponent.bellWeapon = AddRevolver(*figure.holsterSocket);
  opponent.handWeapon = AddRevolver(*figure.rightHandSocket);
  opponent.handWeapon->SetActive(false);
  figure.animator->EventNamed(kDrawEvent).Wire(opponent, &EnemyDuel::TakeWeapon);
  AddMuzzleFlash(figure, frame.catalog);

  duel._EnemyAnimator = figure.animator;
  duel.EnemyBlood = AddWound(figure, frame.catalog);
}

// The player's own figure fights the duel, with his pistol out of sight until he draws.
void PreparePlayer(const SceneFrame& frame, const Placement& seat, const PlayerRig& rig,
                   DualController& duel) {
  PlayerController& player = *rig.controller;
  // The root of the follow camera is placed along with him, since moving the player alone could
  // leave the view behind.
  for (SceneObject* placed : {&player.Object(), player._playerFollowCameraRoot.Get()}) {
    placed->SetPosition(seat.position);
    placed->SetEuler({0, seat.yaw, 0});
  }
  player.Object().Get<BodyPoser>().SetEnabled(false);
  Animator& animator = *rig.figure.animator;
  animator.SetGraph(DuelGraph(false));

  duel._playerController = player;
  duel._animator = animator;
  duel.PlayerBlood = AddWound(rig.figure, frame.catalog);
  duel.PlayerWeapon = player.PistolRightHandRoot;
  duel.PlayerWeapon->SetActive(false);

  auto& relay = animator.Object().Add<DuelEvent>();
  relay._dualController = duel;
  animator.EventNamed(kDrawEvent).Wire(relay, &DuelEvent::WeaponActive);
  // AddRevolver runs now, so he wears the gun from the start; the event only switches it off, the
  // same event that calls WeaponActive.
  animator.EventNamed(kDrawEvent)
      .Wire(AddRevolver(*rig.figure.holsterSocket), &SceneObject::SetActive, false);
  animator.EventNamed(kFireEvent).Wire(relay, &DuelEvent::DuelShotAnim);
  AddMuzzleFlash(rig.figure, frame.catalog);
}

// Past the player's gun hand. It creeps in during the countdown.
SceneObject& AddCamera(const SceneFrame& frame, const Placement& seat, const Placement& opponent) {
  // This point and the one looked at are given in the placements' own frames, so they turn and
  // move with the two men. The camera stands 1.15 to the side of the seat, 1.55 up and 5.2 behind
  // it.
  SceneObject& camera = frame.root.AddChild("DuelCamera", seat.ToWorld({1.15f, 1.55f, -5.2f}));
  camera.LookAt(opponent.ToWorld({0.95f, 0.3f, 0}));
  camera.Add<VirtualCamera>(kCameraPriority, 46).blendSeconds = 0.8f;
  camera.Add<OnEnableEvent>().OnEnableEvents.Wire(camera, [&camera] {
    // The goal is worked out on activation, 0.7 ahead of where the camera then stands. BuildDuel
    // activates it when the level starts.
    tween::Move(camera, camera.Position() + camera.Forward() * 0.7f, 3).Eased(Ease::InOutSine);
  });
  camera.SetActive(false);
  return camera;
}

void WireOutcomes(const SceneFrame& frame, DualController& duel) {
  duel.SuccessEvent = duel.Object().AddChild("Success").Add<CustomEvent>();
  duel.SuccessEvent->CustomEvents.Wire(*duel._enemyLevelManager, &EnemyLevelManager::WinScreenStoryPictures);
  duel.SuccessEvent->CustomEvents.Wire(*duel._animator, &Animator::SetTrigger, "Won");
  duel.FailEvent = duel.Object().AddChild("Fail").Add<CustomEvent>();
  // The controller's FailEvent is looked up when the duel is lost and not now, so it may be set
  // after this wiring.
  duel.FailEvent->CustomEvents.Wire(
      duel, [unlock = Ref{frame.Manager<UnlockController>()}] { unlock->FailEvent->CustomEmitterFunc(); });
}

// The roster counts the opponent only once he is dead, which would leave his poster without a reward.
void OfferReward(EnemyLevelManager& roster) {
  // Waits for the start event, because the price may not be set yet while the scene is being
  // built.
  roster.Object().Add<StartEvent>().StartEvents.Wire(roster, [&roster] {
    roster._rewardText->SetText(std::to_string(roster._unlockController->KilledManPrice));
  });
}

}  // namespace

void BuildDuel(const SceneFrame& frame, const FightDescription& fight, const PlayerRig& rig) {
  const Sounds& sounds = frame.catalog.Get<Sounds>();
  auto& duel = frame.Manager<DualController>();
  duel.SliderSpeed = kSweepSeconds;
  duel._enemyLevelManager = frame.Manager<EnemyLevelManager>();
  duel._rankData = frame.catalog.Get<Gunslingers>().profiles;
  duel.PlayerGunSound = sounds.pistol;
  duel.EnemyGunSound = sounds.enemyShot;

  // The list must not be empty; only its first enemy is used.
  const Placement& opponent = fight.enemies.front().place;
  AddOpponent(frame, opponent, duel);
  PreparePlayer(frame, fight.cover.seat, rig, duel);
  AddDuelScreen(frame, duel);
  WireOutcomes(frame, duel);
  OfferReward(*duel._enemyLevelManager);
  frame.Manager<Moments>().levelStarted.Wire(AddCamera(frame, fight.cover.seat, opponent),
                                             &SceneObject::SetActive, true);

  auto& windows = frame.Manager<UiWindowManager>();
  // From the press on, a Shot trigger takes him through the fast link in DuelGraph; without a
  // press the flag stays false and he draws slowly.
  windows.DuelModeShotButton->Get<UiButton>().Pressed.Wire(*duel._EnemyAnimator, &Animator::SetBool, kHurried,
                                                           true);
  // Takes the children as they are now; a part added to the in-game interface later is not in the
  // list.
  for (SceneObject* part : rig.inGame->Children()) windows.DuelModeObjectsDisable.emplace_back(part);
}

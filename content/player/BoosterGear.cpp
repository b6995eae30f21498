/*
 * Equips the player for the dynamite, healing and dead-eye boosters by filling fields of his
 * PlayerController and WeaponManager, and builds the face of a booster button. What appears later
 * in play comes from the templates in BoosterTemplates, fetched through the catalog, while the
 * sticks in his hands and the volley flash are built at once and hidden. AddBoosterGear follows
 * references set by earlier steps, so the weapon manager with both its right hands, the health
 * component and the pistol mount must be in place before the call. Behaviour at play time hangs on
 * events: Released, CollisionEnter, Exploded, KillThemAll and HealthAdded.
 */
#include "content/player/BoosterGear.h"

#include "battle/hits/Explosition.h"
#include "battle/player/DeadEyeController.h"
#include "battle/player/PlayerController.h"
#include "battle/player/ThrowDynamite.h"
#include "content/effects/Effects.h"
#include "content/figures/FirstPersonArms.h"
#include "content/models/Items.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/Canvas.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/interaction/Collisions.h"
#include "toolkit/interaction/KRV_RigidbodyControl.h"

namespace {

// Sets both the limit in the DeadEyeController and the first text of the counter on the screen, so
// that the two start out equal.
constexpr int kMarksInVolley = 3;
constexpr float kFuseSeconds = 2;  // just longer than the flight across a street
constexpr float kLaunchAngle = 36;
constexpr float kBlastRadius = 4.5f;
constexpr float kBlastPower = 500;
constexpr float kButtonSize = 170;
constexpr float kIconScale = 0.55f;  // where the dead-eye pulse begins

// Shared by the thrown stick and the two held ones. It returns the stick itself, with the fuse as
// its child, so a caller that scales or hides the stick does the same to the flame.
SceneObject& AddLitStick(SceneObject& parent) {
  SceneObject& stick = parent.AddChild("Dynamite");
  stick.Add<MeshRenderer>(items::Dynamite());
  effects::BurningFuse(stick.AddChild("Fuse", items::kDynamiteFuseTip));
  return stick;
}

void BuildThrownDynamite(SceneObject& object, const Sounds& sounds) {
  // Larger than in the hand, to be followed across the street.
  AddLitStick(object).SetLocalScale(1.5f);
  object.layer = Physics::kIgnoreRaysLayer;
  object.Add<SphereCollider>(0.2f);
  auto& body = object.Add<RigidBody>(BodyKind::Kinematic);
  // The body starts kinematic, so the tumble is set upon Released, when the flight begins, rather
  // than here.
  body.Released.Wire(object, [&object] { object.Get<RigidBody>().SetAngularVelocity({6, 0, 2}); });
  object.Add<ThrowDynamite>().LaunchAngle = kLaunchAngle;
  // A thrown stick stays where it first lands, so that it blows up what was aimed at.
  auto& control = object.Add<KRV_RigidbodyControl>();
  // The control must know its body before the first contact, when CollisionEnter tells it to make
  // that body kinematic again.
  control.CurrentRigidbody = body;
  object.Add<KRV_Collision>().CollisionEnter.Wire(control, &KRV_RigidbodyControl::SetKinematic, true);

  SceneObject& fireball = object.AddChild("Explosion");
  effects::Explosion(fireball);
  // Hidden until the blast, or the fire would burn on the stick from the moment it is thrown.
  fireball.SetActive(false);
  auto& blast = object.Add<Explosition>();
  blast.radius = kBlastRadius;
  blast.power = kBlastPower;
  blast.mask = Physics::kRayLayers;
  blast._Particle = fireball;
  // The stick has tumbled, so the fireball is first set upright. It must leave its parent before
  // the stick is switched off, since a child of an inactive object does not show.
  blast.Exploded.Wire(fireball, [&fireball, &object] {
    fireball.SetRotation(kNoRotation);
    fireball.SetParent(nullptr);
    fireball.SetActive(true);
    object.SetActive(false);
  });
  blast.Exploded.Wire(*sounds.blast, &SimpleAudioEvent::Play, Ref<SceneObject>{});
}

void BuildMark(SceneObject& mark) {
  mark.Add<Canvas>(WorldPlacement{.metresPerUnit = 0.005f, .showsThroughWalls = true});
  // 100 units at 0.005 metres each make a mark half a metre wide in the world.
  kit::PopIn(kit::Icon(mark, "dead-eye-mark", {}, 100).Object());
}

// Child 4 counts the marks that are left.
void BuildDeadEyeScreen(SceneObject& screen) {
  kit::AsScreen(screen);
  // The counter is found by its place among the children: glow, plate, icon and label are 0 to 3,
  // which makes MarksLeft number 4. Anything new on this screen belongs after it.
  kit::Screen(screen, "Glow").Add<UiImage>(Sprite::Named("vignette"), Color::Hex(0xD9821E, 0.6f));
  kit::Panel(screen, "Plate", {0, 850}, {700, 170}, kit::Surface::Plate);
  kit::Icon(screen, "dead-eye", {-260, 850}, 140);
  kit::Label(screen, "battle.markTargets", {10, 852}, {380, 140}, kit::Light().Wrapped());
  kit::Value(screen, "MarksLeft", {265, 854}, {120, 140}, kit::Light(110).In(theme::kGold),
             ToText(kMarksInVolley));
}

// The templates shared by the player's fields. The dynamite's builder keeps the catalog by
// reference, so the catalog must live for as long as that builder may run.
struct BoosterTemplates {
  explicit BoosterTemplates(const Catalog& catalog)
      : dynamite(CreateTemplate("ThrownDynamite", [&catalog](SceneObject& object) {
          BuildThrownDynamite(object, catalog.Get<Sounds>());
        })) {}

  Ref<ObjectTemplate> dynamite;
  Ref<ObjectTemplate> heal = CreateTemplate("HealEffect", effects::Heal);
  Ref<ObjectTemplate> mark = CreateTemplate("DeadEyeMark", BuildMark);
  Ref<ObjectTemplate> deadEyeScreen = CreateTemplate("DeadEyeScreen", BuildDeadEyeScreen);
};

SceneObject& AddHeldStick(SceneObject& hand) {
  SceneObject& stick = AddLitStick(hand);
  stick.SetActive(false);
  return stick;
}

// The volley is seen from outside, where the first-person flash does not show.
void AddVolleyFlashes(DeadEyeController& deadEye, SceneObject& gunHand) {
  SceneObject& flash = gunHand.AddChild("VolleyFlash", {0, 0.06f, 0.3f});
  effects::DistantMuzzleFlash(flash);
  flash.SetActive(false);
  // The limit and the delay are read when the volley starts, so values set after this wiring still
  // count. With a MaxMark of 3 the flashes come at 0, 1 and 2 times DelayShot. The inner function
  // holds its own Ref to the flash, because it runs after this handler has returned.
  deadEye.KillThemAll.Wire(flash, [&deadEye, flash = Ref{flash}] {
    for (int shot = 0; shot < deadEye.MaxMark; ++shot) {
      deadEye.Invoke("Flash", static_cast<float>(shot) * deadEye.DelayShot, [flash] {
        // The flash may still be showing from the shot before. Hiding it first makes each shot
        // start it afresh.
        Hide(flash);
        Show(flash);
      });
    }
  });
}

void AddDeadEye(const SceneFrame& frame, PlayerController& player) {
  const auto& sounds = frame.catalog.Get<Sounds>();
  auto& deadEye = player.Object().Add<DeadEyeController>();
  deadEye.playerController = player;
  deadEye.MaxMark = kMarksInVolley;
  deadEye.MarkImage = frame.catalog.Get<BoosterTemplates>().mark;
  deadEye.DeadEyeSound = sounds.deadEyeMark;
  deadEye.SlowMotionStart = sounds.slowMotion;
  // The volley is seen from outside, so the aim view closes first.
  deadEye.KillThemAll.Wire(player, &PlayerController::AimDisable);
  // Hangs the flash on the pistol mount, so AddFigure must have made that mount already.
  AddVolleyFlashes(deadEye, *player.PistolRightHandRoot);
  player._deadEyeController = deadEye;
  player._DeadEyeScreenEffect = frame.catalog.Get<BoosterTemplates>().deadEyeScreen;
}

}  // namespace

void AddBoosterGear(const SceneFrame& frame, PlayerController& player) {
  const auto& templates = frame.catalog.Get<BoosterTemplates>();
  const auto& sounds = frame.catalog.Get<Sounds>();

  WeaponManager& weapons = *player._weaponManager;
  weapons.DynamiteInHand = AddHeldStick(*weapons.PlayerRightHand);
  weapons.DynamiteInHandFPS = AddHeldStick(*weapons.FpsRightHand);
  // The first-person stick alone is fitted, as it sits in the fist of the arms model; the other
  // one hangs from the figure's hand as it is.
  FitDynamiteToFist(*weapons.DynamiteInHandFPS);
  player._DynamiteObject = templates.dynamite;
  player._DynamiteBombTime = kFuseSeconds;
  player._throwDynamiteSound = sounds.throwDynamite;

  player.HealParticle = templates.heal;
  player.HealParticleSpawnPoint = player.Object();
  // The sounds are held by reference and used at each healing, so they must outlive this wiring.
  player._health->HealthAdded.Wire(player, [&player, &sounds] { sounds.heal->Play(player.Object()); });

  AddDeadEye(frame, player);
}

void BuildBoosterButton(SceneObject& button, const std::string& icon) {
  button.Add<UiRect>(Vec2{kButtonSize});
  BoxStyle face = kit::StyleOf(kit::Surface::Card);
  face.radius = BoxStyle::kRound;
  face.border = 8;
  face.borderColor = theme::kLeather;
  button.Add<UiImage>(face);
  button.Add<UiButton>();
  // The icon is built large and then shrunk: 170 * 0.76 / 0.55 is about 235 units, and the scale
  // of 0.55 brings it back to about 129, or 76% of the button. A change to kIconScale therefore
  // leaves the size at rest as it was.
  kit::Icon(button, icon, {0, 6}, kButtonSize * 0.76f / kIconScale).Object().SetLocalScale(kIconScale);
  kit::Value(button, "Count", {52, -58}, {100, 70}, kit::Light(58));
}

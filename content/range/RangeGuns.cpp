/*
 * Builds the player's guns from one table of designs, once for clips played by name and once for
 * animator graphs. A rack makes one pair of arms; each design added to it becomes a gun object
 * that is listed with the manager, tuned from the table and given a model that follows the right
 * hand. Enabling or disabling a gun shows or hides its rack's arms. The racks serve only during
 * building, and the scene objects carry the wiring afterwards.
 */
#include "content/range/RangeGuns.h"

#include "battle/sample/Bullet.h"
#include "battle/sample/GunControlAnimator.h"
#include "battle/sample/PlayerManager.h"
#include "battle/sample/PlayerSyncAnimator.h"
#include "battle/sample/PlayerSyncLegacy.h"
#include "content/Catalog.h"
#include "content/effects/Effects.h"
#include "content/figures/FirstPersonArms.h"
#include "content/models/Guns.h"
#include "content/range/RangeClips.h"
#include "content/shapes/Shapes.h"
#include "content/sounds/Clips.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/events/StepRelays.h"

namespace {

using Type = SampleGun::weaponType;

// The order of the rows sets the guns' ids and the order of the stands in the yard, so a row moved
// here moves both.
constexpr RangeGun kGuns[] = {
    {"PISTOL", Type::Pistol, "Revolver", Armament::Pistol, 0.25f, 0.6f, 45},
    {"SHOTGUN", Type::Shotgun, "Winchester 21", Armament::Rifle, 0.7f, 2.6f, 55},
    {"REPEATER", Type::Machinegun, "Riffle Gold", Armament::Rifle, 0.11f, 0.8f, 45},
    {"SNIPER", Type::Sniper, "M40 A3", Armament::Rifle, 0.9f, 0.2f, 16},
};

constexpr float kSightLift = 0.025f;

// The two kinds of impact differ only in the debris function; both leave a hole and remove
// themselves together with it.
ObjectTemplate& ImpactTemplate(std::string name, void (*debris)(SceneObject&)) {
  return CreateTemplate(std::move(name), [debris](SceneObject& impact) {
    debris(impact.AddChild("Debris"));
    effects::BulletHole(impact.AddChild("Hole"));
    impact.Add<DestroyAfter>().destroyAfter = 6;
  });
}

struct Ammunition {
  explicit Ammunition(const Catalog&) {}

  Ref<ObjectTemplate> chips = ImpactTemplate("ConcreteImpact", effects::Ricochet);
  Ref<ObjectTemplate> splinters = ImpactTemplate("GenericImpact", effects::WoodImpact);
  // Reads the two impact templates through `this`. They are declared above it, so they are already
  // set whenever the builder runs, and the Ammunition has to stay in place for as long as it can
  // run.
  Ref<ObjectTemplate> bullet = CreateTemplate("Projectile", [this](SceneObject& projectile) {
    auto& flight = projectile.Add<Bullet>();
    flight.concreteParticle = chips;
    flight.genericParticle = splinters;
  });
  // The mesh is made once, in the capture, and not anew for each casing.
  Ref<ObjectTemplate> shell = CreateTemplate(
      "Shell", [mesh = shapes::Cylinder(0.007f, 0.035f, palette::kBrass, 6).ToMesh()](SceneObject& casing) {
        casing.layer = Physics::kIgnoreRaysLayer;
        casing.Add<MeshRenderer>(mesh);
        casing.Add<SphereCollider>(0.015f);
        casing.Add<RigidBody>().mass = 0.02f;
        casing.Add<DestroyAfter>().destroyAfter = 3;
      });
};

// Keeps its object in a hand that is not its parent.
class HeldBy : public Component {
 public:
  explicit HeldBy(SceneObject& hand) : _hand(hand) {}

 private:
  // Copies the hand's pose late in the frame, so that the gun takes up where the hand has moved
  // during it. Scale is not copied.
  void OnLateFrame() override {
    Object().SetPosition(_hand->Position());
    Object().SetRotation(_hand->Rotation());
  }

  Ref<SceneObject> _hand;
};

// One pair of arms, which shows only while one of its guns is out.
class GunRack {
 public:
  // `arms` is declared before the two references and so is initialised first; it has to use the
  // parameter `manager`, as `_manager` is not yet bound.
  GunRack(PlayerManager& manager, const Catalog& catalog, std::string name, Look look)
      : arms(BuildFirstPersonArms(manager.playerBase->AddChild(std::move(name)), look)),
        _manager(manager),
        _catalog(catalog) {
    arms.mesh->SetEnabled(false);
  }

  // The gun's object looks where the eye does, and so do its shots; only its model goes with the hand.
  template <class Build>
  Build& Add(const RangeGun& design) {
    SceneObject& object = _manager.playerBase->AddChild(std::string{design.title});
    // Inactive before any component goes on, so that the gun is put together while it is not
    // drawn.
    object.SetActive(false);
    auto& id = object.Add<GunId>();
    // Counted before the gun joins the list, which makes the id its index: the first gun gets 0.
    id.gunID = CountOf(_manager.allGuns);
    id.gunName = design.title;
    _manager.allGuns.emplace_back(id);
    object.Add<AudioSource>().output = _catalog.Get<Sounds>().effectsGroup;
    Build& gun = object.Add<Build>();
    Tune(gun, design);
    AddModel(gun, design);
    return gun;
  }

  // Relies on AddModel having hung the eject point directly under the model. It works only on a
  // gun that Add has returned, and an extra object between the two would put the deck or animator
  // in the wrong place.
  static SceneObject& ModelOf(const SampleGun& gun) { return *gun.ejectPoint->Parent(); }

  FirstPersonArms arms;

 private:
  void Tune(SampleGun& gun, const RangeGun& design) const {
    const auto& ammunition = _catalog.Get<Ammunition>();
    gun.typeOfGun = design.type;
    gun.bullet = ammunition.bullet;
    gun.shell = ammunition.shell;
    gun.TakeSound = ClipNamed("Reload");
    gun.FireSound = ClipNamed(design.type == Type::Pistol    ? "Pistol"
                              : design.type == Type::Shotgun ? "Shotgun"
                                                             : "Rifle");
    gun.fireRate = design.secondsBetweenShots;
    gun.baseSpread = design.spread;
    // The spread can grow by 1 over the design's least, so the shotgun's runs from 2.6 to 3.6.
    gun.maxSpread = design.spread + 1;
    gun.aimFov = design.aimedFieldOfView;
    gun.aimSmooth = 4;
    gun.range = 2;
    gun.impactForce = design.type == Type::Shotgun ? 40 : 160;
  }

  void AddModel(SampleGun& gun, const RangeGun& design) {
    SceneObject& object = gun.Object();
    SceneObject& grip = object.AddChild("Grip");
    grip.Add<HeldBy>(*arms.rightHandSocket);
    SceneObject& model = grip.AddChild("Model");
    model.Add<MeshRenderer>(GunNamed(design.model).mesh).castsShadow = false;
    gun.ejectPoint = model.AddChild("EjectPoint", {0.03f, 0.06f, 0.08f});

    Event<>& drawn = object.Add<OnEnableEvent>().OnEnableEvents;
    // Guns of one rack share this mesh, and the last event decides. When one replaces another, the
    // old gun has to be disabled before the new one is enabled, or the arms end up hidden.
    drawn.Wire(*arms.mesh, &Component::SetEnabled, true);
    drawn.Wire(_manager, &PlayerManager::OnAdjustSightView, -kSightLift);
    object.Add<OnDisableEvent>().OnDisableEvents.Wire(*arms.mesh, &Component::SetEnabled, false);
  }

  PlayerManager& _manager;
  const Catalog& _catalog;
};

void AddClipByClipGuns(GunRack rack) {
  // The deck plays the arms' clips in this build, so the animator that came with the arms has to
  // go.
  Destroy(*rack.arms.animator);
  auto& deck = rack.arms.root->Add<NamedClipDeck>();
  rack.arms.root->Add<PlayerSyncLegacy>().myAnim = deck;
  // One deck serves pistol and rifle alike, hence the clips of both, 26 in all.
  for (const Armament armament : {Armament::Pistol, Armament::Rifle}) {
    std::ranges::copy(ArmsClipsOf(NamedClipsFor(armament)), std::back_inserter(deck.clips));
  }
  for (const RangeGun& design : kGuns) {
    auto& gun = rack.Add<GunControlLegacy>(design);
    // This set is built anew, so its arms' clips are other objects than those in the deck; equal
    // names are what ties them together.
    gun.gunAnimations = NamedClipsFor(design.armament);
    GunRack::ModelOf(gun).Add<NamedClipDeck>().clips = GunClipsOf(gun.gunAnimations);
  }
}

void AddAnimatorGuns(GunRack rack) {
  rack.arms.root->Add<PlayerSyncAnimator>().curAnim = rack.arms.animator;
  for (const RangeGun& design : kGuns) {
    auto& gun = rack.Add<GunControlAnimator>(design);
    // Both armaments share one pair of arms and its animator, so each gun brings the graph that
    // suits its own grip.
    gun.properArmsAnimation = RangeArmsGraph(design.armament);
    GunRack::ModelOf(gun).Add<Animator>(RangeGunGraph());
  }
}

}  // namespace

std::span<const RangeGun> RangeGuns() { return kGuns; }

void AddRangeGuns(PlayerManager& manager, const Catalog& catalog) {
  // With an empty list at the start, this call hands out ids 0 to 3 and the next 4 to 7. AddStands
  // counts in the same order, so swapping the calls would put the wrong guns on the stands.
  AddClipByClipGuns({manager, catalog, "ClipArms", Look::Drifter});
  AddAnimatorGuns({manager, catalog, "AnimatorArms", Look::Marshal});
}

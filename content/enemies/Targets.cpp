/*
 * Builds the props that are shot at: a barrel that explodes and a bottle that breaks. Each is
 * prepared together with an effect object that is switched off, and an event, the explosion or the
 * death of the prop's health, is wired to switch the prop off and the effect on. Nothing here runs
 * per frame; after building, the events do the work.
 */
#include "content/enemies/Targets.h"

#include "battle/hits/Damagable.h"
#include "battle/hits/Explosition.h"
#include "content/Catalog.h"
#include "content/Layers.h"
#include "content/effects/Effects.h"
#include "content/models/Items.h"
#include "content/sounds/Sounds.h"
#include "content/tables/SharedAssets.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kBlastRadius = 3.4f;
constexpr float kBlastPower = 620;

// Wider than the bottle, for a player who is only learning to aim.
const Vec3 kBottleTarget{0.42f, items::kBottleHeight + 0.12f, 0.3f};

// Switching the fireball on is the whole trigger: its enable event plays the camera shake and the
// sound, so whoever activates it needs to know nothing of either.
SceneObject& AddFireball(SceneObject& barrel, const Catalog& catalog) {
  SceneObject& fireball = barrel.AddChild("Fireball", kUp * (items::kBarrelHeight / 2));
  fireball.SetActive(false);
  effects::Explosion(fireball);
  auto& shake = fireball.Add<FeedbackPlayer>();
  shake.cameraImpulses = {{CameraImpulse::Shape::Rumble, {1.3f, 1, 1.5f}, 0.55f}};
  shake.vibrates = true;
  Event<>& shown = fireball.Add<OnEnableEvent>().OnEnableEvents;
  shown.Wire(shake, &FeedbackPlayer::Play);
  shown.Wire(fireball, &PlaySound, catalog.Get<Sounds>().blast, Ref{fireball});
  return fireball;
}

}  // namespace

void AddExplosiveBarrel(SceneObject& parent, const Catalog& catalog, Vec3 position) {
  SceneObject& barrel = parent.AddChild("Barrel", position);
  barrel.tag = "Dynamite";
  barrel.Add<MeshRenderer>(items::RedBarrel());
  barrel.Add<BlobShadow>();
  // As wide as the barrel and raised by half its height, because the barrel's origin is at its
  // foot.
  barrel.Add<BoxCollider>(Vec3{2 * items::kBarrelRadius, items::kBarrelHeight, 2 * items::kBarrelRadius},
                          kUp * (items::kBarrelHeight / 2));

  auto& blast = barrel.Add<Explosition>();
  blast.radius = kBlastRadius;
  blast.power = kBlastPower;
  // The blast passes over the ground and whatever rays ignore.
  blast.mask = LayerMask::AllBut({Physics::kIgnoreRaysLayer, layers::kGround});
  blast._Particle = AddFireball(barrel, catalog);
  blast.Exploded.Wire(barrel, &SceneObject::SetActive, false);
  blast.Exploded.Wire(*blast._Particle, &SceneObject::SetActive, true);
}

// The stand carries the bottle and its shards side by side. It stays active when the bottle is
// switched off, so the shards can show and the sound has an object to play on. The returned health
// sits on the bottle, so its object's parent is the stand.
KRV_Health& AddBottle(SceneObject& parent, const Catalog& catalog, Vec3 position, int look) {
  SceneObject& stand = parent.AddChild("Target", position);
  SceneObject& shards = stand.AddChild("Shards", kUp * (items::kBottleHeight / 2));
  shards.SetActive(false);
  effects::GlassBurst(shards);

  SceneObject& bottle = stand.AddChild("Bottle");
  bottle.tag = "EnemyCollider";
  // Looks wrap around, so a caller may simply pass a running number from 0 up.
  bottle.Add<MeshRenderer>(items::Bottle(look % items::kBottleLooks));
  bottle.Add<BoxCollider>(kBottleTarget, kUp * (items::kBottleHeight / 2));
  auto& health = bottle.Add<KRV_Health>();
  // One point of health, so that the first hit breaks it.
  health.Max = 1;
  health.Diffuculty = catalog.Get<SharedAssets>().difficulty;
  bottle.Add<Damagable>().health = health;

  health.Dead.Wire(bottle, &SceneObject::SetActive, false);
  health.Dead.Wire(shards, &SceneObject::SetActive, true);
  health.Dead.Wire(stand, &PlaySound, catalog.Get<Sounds>().glass, Ref{stand});
  return health;
}

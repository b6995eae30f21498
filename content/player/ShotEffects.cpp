/*
 * Turns five effect builders into templates, lists them for pooling and hangs them on the player.
 * The templates live in the catalog as ShotTemplates. One marker object under the scene root
 * carries both the list of pooled items and the two spawners, for blood and for ground hits. The
 * flash, tracer and hole go straight into the player's fields instead.
 */
#include "content/player/ShotEffects.h"

#include "battle/enemy/EnemyBullet.h"
#include "battle/player/PlayerController.h"
#include "content/Layers.h"
#include "content/effects/Effects.h"
#include "content/scenes/SceneFrame.h"
#include "content/tables/SharedAssets.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/pool/KRV_ObjectPooler.h"
#include "toolkit/pool/Spawners.h"

namespace {

constexpr float kTracerSeconds = 0.14f;
constexpr int kReadyCopies = 3;

struct ShotTemplates {
  explicit ShotTemplates(const Catalog&) {}

  Ref<ObjectTemplate> flash = CreateTemplate("PlayerMuzzleFlash", [](SceneObject& object) {
    effects::MuzzleFlash(object);
    object.SetLayerWithChildren(layers::kFirstPerson);
  });
  Ref<ObjectTemplate> tracer = CreateTemplate("PlayerTracer", [](SceneObject& object) {
    effects::Tracer(object);
    // The field takes a time in seconds here, not a distance per second.
    object.Add<EnemyBullet>()._moveSpeed = kTracerSeconds;
  });
  Ref<ObjectTemplate> hitPuff = CreateTemplate("PlayerHitPuff", effects::HitPuff);
  Ref<ObjectTemplate> dust = CreateTemplate("PlayerDustImpact", effects::DustImpact);
  Ref<ObjectTemplate> hole = CreateTemplate("PlayerBulletHole", effects::BulletHole);
};

// Reads the player's shoot point and pool, so both must be set before the first call. Each call
// adds another spawner to that same object, so the callers keep the returned reference to tell
// them apart.
KRV_Instantiate_Pooler& AddSpawner(const PlayerController& player, Ref<ObjectTemplate> effect) {
  auto& spawner = player._weaponShootPoint->Add<KRV_Instantiate_Pooler>();
  spawner.PoolerCenter = player.PoolerCenter;
  spawner.SpawnThisObject = effect;
  spawner.SpawnPoint = {player._weaponShootPoint};
  return spawner;
}

}  // namespace

void AddShotEffects(const SceneFrame& frame, PlayerController& player) {
  const auto& shots = frame.catalog.Get<ShotTemplates>();
  SceneObject& marker = frame.root.AddChild("ImpactMarker");
  auto& pooled = marker.Add<KRV_AddItemToPooler>();
  // Five effects at three copies each ask for 15 objects up front.
  for (const auto& effect : {shots.flash, shots.tracer, shots.hitPuff, shots.dust, shots.hole}) {
    pooled.Items.push_back({.objectToPool = effect, .amountToPool = kReadyCopies, .PoolExpand = true});
  }

  player.PoolerCenter = frame.catalog.Get<SharedAssets>().pool;
  player.MuzzleEffect = shots.flash;
  player.SpawnBullet = shots.tracer;
  player.DecalEffect = shots.hole;
  player._weaponShootPoint = marker;
  player._bloodParticle = AddSpawner(player, shots.hitPuff);
  player._GroundParticle = AddSpawner(player, shots.dust);
}

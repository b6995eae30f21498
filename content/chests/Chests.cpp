/*
 * Gives a level its key to shoot and the window manager its chest room. The key's template wires
 * what follows a hit: KeyShotEvent disables the collider, hides the model, plays a sound and, a
 * frame later, starts the flight. The distributor receives that template and a spawn point, and
 * spawns the key when the level starts.
 */
#include "content/chests/Chests.h"

#include "content/chests/ChestRoomScreen.h"
#include "content/effects/Effects.h"
#include "content/levels/LevelDescription.h"
#include "content/models/Items.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/tables/Currencies.h"
#include "content/ui/Rewards.h"
#include "levelflow/start/UiWindowManager.h"
#include "meta/chests/ChestRoomKey.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/TimedRelays.h"
#include "toolkit/motion/Movers.h"

namespace {

void BuildKey(SceneObject& object, const Catalog& catalog, Ref<ObjectTemplate> icon) {
  object.tag = "Key";
  auto& collider = object.Add<SphereCollider>(0.55f);
  SceneObject& model = object.AddChild("Model");
  model.SetLocalScale(1.4f);
  model.Add<MeshRenderer>(items::Key(), Material{.glow = 0.5f});
  model.Add<Outline>(theme::kCream);
  model.Add<Rotate>().speed = 110;
  effects::Sparkle(model.AddChild("Sparkle"));
  kit::Flight(object, "key");

  auto& key = object.Add<ChestRoomKey>();
  key.Key = catalog.Get<Currencies>().keys;
  key.KeyImage = icon;
  // Collider and model are switched off separately, so the key can be neither hit again nor seen,
  // while the object stays active for the delayed call and the flight.
  key.KeyShotEvent.Wire(collider, &Collider::SetEnabled, false);
  key.KeyShotEvent.Wire(model, &SceneObject::SetActive, false);
  key.KeyShotEvent.Wire(*catalog.Get<Sounds>().unlock, &SimpleAudioEvent::Play, nullptr);
  // The flight is set up only after the event.
  auto& later = object.Add<WaitForNextFrameEvent>();
  key.KeyShotEvent.Wire(later, &WaitForNextFrameEvent::WaitAndRaise);
  later.OnRaiseEvents.Wire(key, &ChestRoomKey::StarAnim);
}

struct LevelKey {
  // Members are initialised in the order of their declaration, so icon is still unset here.
  // Capturing this lets the lambda read icon when it builds a key, which must be after
  // construction and at the same address.
  explicit LevelKey(const Catalog& catalog)
      : key(CreateTemplate("Key",
                           [this, &catalog](SceneObject& object) { BuildKey(object, catalog, icon); })) {}

  Ref<ObjectTemplate> key;
  Ref<ObjectTemplate> icon = CreateTemplate("FlyingKey", [](SceneObject& object) {
    object.Add<UiRect>(Vec2{100});
    object.Add<UiImage>(Sprite::Named("key"));
  });
};

}  // namespace

void AddKeyAndChestRoom(const SceneFrame& frame, const LevelDescription& level) {
  // Set before the check for duels, so that a level without a key has its chest room too.
  frame.Manager<UiWindowManager>().ChestRoomPrefab = frame.catalog.Get<ChestRoomScreen>().room;
  if (level.kind == LevelKind::Duel) return;  // he cannot aim there; the key waits for the next level

  auto& distributor = frame.Manager<ChestRoomKeyDistributor>();
  distributor.keyPrefab = frame.catalog.Get<LevelKey>().key;
  distributor.SpawnPoint = frame.root.AddChild("KeySpot", level.keySpot);
  frame.Manager<Moments>().levelStarted.Wire(distributor, &ChestRoomKeyDistributor::SpawnKey);
}

// The key that hangs in some levels, to be shot for the chest room, and the component that puts it there.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

class MoneyController;
class ObjectTemplate;
class PlayerController;

// Beside a collider tagged "Key", with a `UIAnimation` on or below its object.
class ChestRoomKey : public Component {
 public:
  Ref<KRVIntVariables> Key;
  Ref<ObjectTemplate> KeyImage;  // the icon that flies
  Ref<PlayerController> _PlayerController;
  Ref<MoneyController> _MoneyController;
  Event<> KeyShotEvent;  // its listeners take the key out of play

  void KeyShot();
  // Starts the flight that `KeyShot` has set up.
  void StarAnim();

 private:
  void OnStart() override;
};

class ChestRoomKeyDistributor : public Component {
 public:
  Ref<ObjectTemplate> keyPrefab;
  Ref<SceneObject> SpawnPoint;
  Ref<SceneObject> InstantiatedKey;

  // A second later, if a key is due in this level.
  void SpawnKey() { StartRoutine(SpawnIfDue()); }

 private:
  Routine SpawnIfDue();
};

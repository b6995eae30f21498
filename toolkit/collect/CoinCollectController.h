// Flies coin icons from a small pool to a counter, each from a point of the world or of the interface. The
// controller lies on an overlay canvas.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Tween.h"

class Camera;
class Canvas;
class ObjectTemplate;

// One icon. It goes back to the pool by deactivating itself on arrival.
class CoinMove : public Component {
 public:
  Ease Easy = Ease::Default;
  LoopKind Loop = LoopKind::Restart;
  int LoopTime = 0;
  float LerpTime = 0.5f;
  float Radius = 50;
  Ref<SceneObject> StartPosition;
  Ref<SceneObject> TargetMovePosition;
  bool StartFromUI = false;
  Event<> StartEvent;
  Event<> CompletedEvent;
  Vec2 StartPointResult{0};
  Ref<Camera> cam;

  void MoveObject();

 private:
  void OnEnable() override;
};

class CoinCollectController : public Component {
 public:
  Ref<ObjectTemplate> Image;  // carries a `CoinMove`
  Ref<SceneObject> TargetPoint;
  int SpawnNumber = 10;
  float DelaySpawn = 0.3f;  // seconds of real time between two icons
  int SpawnPoolNumber = 10;
  float PoolSpawnTime = 2;  // seconds from the start to the making of the pool
  std::vector<Ref<SceneObject>> SpawnedImage;

  // Makes the pool.
  void SpawnCoinsAfter10Second();
  // A request that finds every icon in the air is dropped.
  void SpawnInPoint(Ref<SceneObject> _Pos) { Spawn(_Pos, false); }
  void SpawnInPointFromUI(Ref<SceneObject> _Pos) { Spawn(_Pos, true); }
  // `SpawnNumber` icons from an element of the interface.
  void SpawnWithNumber(Ref<SceneObject> Value) { StartRoutine(SpawnSeveral(Value)); }
  void SetSpawnNumber(int Value) { SpawnNumber = Value; }

  static Vec3 worldToUISpace(const Canvas& parentCanvas, Vec3 worldPos);

 private:
  void OnStart() override;
  void Spawn(Ref<SceneObject> from, bool fromInterface);
  Routine SpawnSeveral(Ref<SceneObject> from);
};

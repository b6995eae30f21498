/*
 * Fills a pool with inactive icons some time after the start, then sends one out for each request.
 * Being active marks an icon as under way: Spawn picks the first inactive one, and CoinMove
 * deactivates it when its tween completes, which frees it again.
 */
#include "toolkit/collect/CoinCollectController.h"

#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "toolkit/collect/CanvasPoint.h"

void CoinMove::OnEnable() {
  if (!cam) cam = Camera::Main();
  if (!StartPosition) return;
  const Vec3 start = StartPosition->Position();
  // An interface element already has a position on the canvas; a point of the world must first be
  // projected through the camera.
  Object().SetPosition(StartFromUI ? start : Vec3{CanvasPointOver(*cam, start), 0});
}

void CoinMove::MoveObject() {
  tween::Move(Object(), TargetMovePosition->Position(), LerpTime)
      .OwnedBy(*this)
      .Eased(Easy)
      .Looped(LoopTime, Loop)
      .OnStart([this] { StartEvent(); })
      .OnComplete([this] {
        Object().SetActive(false);
        CompletedEvent();
      });
}

void CoinCollectController::OnStart() {
  Invoke("SpawnCoinsAfter10Second", PoolSpawnTime, &CoinCollectController::SpawnCoinsAfter10Second);
}

void CoinCollectController::SpawnCoinsAfter10Second() {
  for (int i = 0; i < SpawnPoolNumber; ++i) SpawnedImage.emplace_back(Image->InstantiateInactive(&Object()));
}

Vec3 CoinCollectController::worldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
  return parentCanvas.Object().PointToWorld({CanvasPointOver(*Ref{Camera::Main()}, worldPos), 0});
}

void CoinCollectController::Spawn(Ref<SceneObject> from, bool fromInterface) {
  const auto free =
      std::ranges::find_if(SpawnedImage, [](const auto& icon) { return !icon->ActiveInHierarchy(); });
  // Also the way out while the pool has not been made yet and the list is empty.
  if (free == SpawnedImage.end()) return;
  auto& coin = (*free)->Get<CoinMove>();
  // These are set before the activation below, because OnEnable reads them to place the icon.
  coin.StartFromUI = fromInterface;
  coin.StartPosition = from;
  coin.TargetMovePosition = TargetPoint;
  coin.MoveObject();
  coin.Object().SetActive(true);
}

Routine CoinCollectController::SpawnSeveral(Ref<SceneObject> from) {
  // Counts requests, not icons: one that is dropped for want of a free icon is not repeated.
  for (int requested = 0; requested < SpawnNumber; ++requested) {
    SpawnInPointFromUI(from);
    co_await RealSeconds{DelaySpawn};
  }
}

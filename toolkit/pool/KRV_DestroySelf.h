// Destroys or deactivates its object a fixed time after it is enabled. On a pooled copy, deactivating is what
// returns the copy to the pool.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace KRV_Tools::Tools {

class KRV_DestroySelf : public Component {
 public:
  KRV_DestroySelf() = default;
  explicit KRV_DestroySelf(float seconds) : DestroyTime(seconds) {}

  void DestroyNow();
  // Every timer ends without effect until DestroyStart.
  void CancelDestroy() { DestroyCancel = true; }
  // Starts a further timer, which disabling the component does not stop.
  void DestroyStart();

  float DestroyTime = 0;       // seconds of game time
  bool DestroyTotaly = false;  // destroy rather than deactivate
  Event<> BeforeDestroyed;
  Event<> Destroyed;
  bool DestroyCancel = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CountDown();

  RoutineId _timer{};
};

}  // namespace KRV_Tools::Tools

using KRV_Tools::Tools::KRV_DestroySelf;

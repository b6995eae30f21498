/*
 * Runs a timer that ends by destroying or deactivating the object, with one event before that step
 * and one after it.
 */
#include "toolkit/pool/KRV_DestroySelf.h"

#include "platform/scene/SceneObject.h"

namespace KRV_Tools::Tools {

void KRV_DestroySelf::OnEnable() { _timer = StartRoutine(CountDown()); }

void KRV_DestroySelf::OnDisable() { StopRoutine(_timer); }

void KRV_DestroySelf::DestroyStart() {
  DestroyCancel = false;
  if (Enabled()) StartRoutine(CountDown());
}

Routine KRV_DestroySelf::CountDown() {
  co_await Seconds{DestroyTime};
  // The flag is read only when the wait is over, so a cancel may come at any moment before then.
  if (!DestroyCancel) DestroyNow();
}

void KRV_DestroySelf::DestroyNow() {
  const bool destroy = DestroyTotaly;  // a listener's change counts from the next time on
  BeforeDestroyed();
  if (destroy) {
    Destroy(Object());
  } else {
    Object().SetActive(false);
  }
  Destroyed();
}

}  // namespace KRV_Tools::Tools

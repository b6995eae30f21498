/*
 * Requests a rewarded video whenever the bullet number is set, and logs whether it was paid or
 * closed early; a failed one logs nothing. At the start it looks up the controller and begins to
 * follow video availability.
 */
#include "core/ads/test.h"

#include "core/economy/MoneyController.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/services/AdService.h"

void test::OnStart() {
  _moneyController = FindInScene<MoneyController>();
  AdService::Get().VideoAvailabilityChanged.Add(*this,
                                                [this](bool available) { videoAvailable = available; });
}

void test::SetCurrentBulletNumber(int value) {
  _currentBulletNumber = value;
  AdShow();
}

void test::AdShow() {
  if (!_moneyController) return;  // a scene without currencies has no ads either
  _moneyController->RequestVideo(
      *this, "test",
      {.rewarded = [] { Log::Info("Success Test"); }, .closed = [] { Log::Info("Closed Test"); }});
}

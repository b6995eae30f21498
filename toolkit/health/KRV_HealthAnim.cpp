/*
 * Eases the second bar towards the first each frame, except while a hold has `DelayLerp` set.
 */
#include "toolkit/health/KRV_HealthAnim.h"

#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiImage.h"

void KRV_HealthAnim::OnFrame() {
  if (DelayLerp || !Bar01 || !Bar02) return;
  // The step is a share of the remaining gap: speed 10 and a 0.02 s frame close a fifth of it.
  Bar02->SetFillAmount(Lerp(Bar02->FillAmount(), Bar01->FillAmount(), Time::Delta() * BarSpeed));
}

Routine KRV_HealthAnim::Hold() {
  DelayLerp = true;
  co_await RealSeconds{BarDelay};
  DelayLerp = false;
}

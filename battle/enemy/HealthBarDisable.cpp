/*
 * Shows the bar and hides it DisableTime seconds after the latest StartHealth, since each call
 * replaces the pending countdown.
 */
#include "battle/enemy/HealthBarDisable.h"

#include "platform/scene/SceneObject.h"
#include "toolkit/health/KRV_Health.h"

void HealthBarDisable::StartHealth() {
  if (health->isDead) return;
  Object().SetActive(true);
  CancelAllInvokes();
  Invoke("DisableMe", DisableTime, &HealthBarDisable::DisableMe);
}

void HealthBarDisable::DisableMe() { Object().SetActive(false); }

/*
 * Until the delayed call runs, the player keeps the exposure time he was set up with, and the
 * level number is read only then.
 */
#include "battle/player/ShootableTimeSetter.h"

#include "battle/player/PlayerController.h"
#include "core/flow/MenuController.h"
#include "core/remote/OstraRemoteConfigManager.h"

namespace {

constexpr float kDelay = 1;

}  // namespace

void ShootableTimeSetter::OnStart() { Invoke("LateStart", kDelay, &ShootableTimeSetter::LateStart); }

void ShootableTimeSetter::LateStart() {
  playerController->_shotableTime = Remote().GetCoverTimeForLevel(menuController->OutputSceneIndexNumber);
}

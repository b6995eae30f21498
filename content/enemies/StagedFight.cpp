/*
 * Starts a fight in two steps: the player is called to its cover, then Begin, which works once,
 * switches its enemies on before alarming them.
 */
#include "content/enemies/StagedFight.h"

#include <utility>

#include "battle/player/PlayerController.h"
#include "content/enemies/Gunman.h"
#include "platform/scene/SceneObject.h"

void StagedFight::CallPlayer() {
  if (!_begun) player->MoveAnotherPoint(cover);
}

void StagedFight::Begin() {
  if (std::exchange(_begun, true)) return;
  Object().SetActive(true);
  for (const Ref<EnemyController>& enemy : enemies) RaiseAlarm(*enemy);
  Began();
}

/*
 * Borrows an effect from the shared pool and sets its place and facing, asking the enemy for his
 * player first and searching the scene only if he has none.
 */
#include "battle/hits/HitEffects.h"

#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "platform/scene/Find.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

SceneObject* TakeEffectFacingPlayer(Ref<ObjectTemplate> effect, Vec3 point, const EnemyController& enemy) {
  SceneObject* copy = KRV_ObjectPooler::instance->GetPooledObject(effect);
  if (!copy) return nullptr;
  const PlayerController* player = enemy.FindPlayerController();
  if (!player) player = &GetInScene<PlayerController>();
  copy->SetPosition(point);
  // Facing away from the camera keeps text from reading mirrored.
  copy->SetRotation(LookRotation(point - player->_camera->Position()));
  return copy;
}

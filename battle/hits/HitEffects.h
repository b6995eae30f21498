#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class EnemyController;
class ObjectTemplate;
class SceneObject;

// A pooled copy, still inactive, put at `point` and turned to be read from the camera of the enemy's player.
// Null when the pool has none.
SceneObject* TakeEffectFacingPlayer(Ref<ObjectTemplate> effect, Vec3 point, const EnemyController& enemy);

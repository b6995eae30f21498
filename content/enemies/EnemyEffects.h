// What is seen when enemies shoot and are hit, as a section of the catalog.
#pragma once

#include "platform/scene/Ref.h"

class Catalog;
class ObjectTemplate;
class PlayerController;
class SceneFrame;

struct EnemyEffects {
  explicit EnemyEffects(const Catalog& catalog);

  // Pooled.
  Ref<ObjectTemplate> tracer, muzzleFlash, impact, damageNumber, headShot, blood;
  Ref<ObjectTemplate> lastBullet;
};

// Registers the pooled ones, and gives the player his combo display and his last bullet.
void AddEnemyEffects(const SceneFrame& frame, PlayerController& player);

// The dead-eye volley. The first mark slows the enemies down; after the last one the player steps out and
// shoots the marks one after the other.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class KRV_AudioEvent;
class ObjectTemplate;
class PlayerController;

class DeadEyeController : public Component {
 public:
  Ref<PlayerController> playerController;
  Ref<ObjectTemplate> MarkImage;
  int MaxMark = 0;         // marks in a volley
  float DelayShot = 0.2f;  // seconds after each of its shots
  Ref<KRV_AudioEvent> DeadEyeSound;
  Ref<KRV_AudioEvent> SlowMotionStart;
  Event<> MarkPointFirstStart;
  Event<> MarkPoint;
  Event<> KillThemAll;  // the last mark is placed

  // The volley under way.
  bool Once = false;  // its first mark is placed
  int currentMarkTime = 0;
  std::vector<Ref<SceneObject>> MarkObjects;
  std::vector<Ref<SceneObject>> ShotObject;  // what each mark sits on
  std::vector<Ref<SceneObject>> heads;
  std::vector<Ref<SceneObject>> enemy;
  std::vector<float> enemySpeedList;  // of each enemy, before the slow motion
  // The player's Euler angles and local position, before and after he steps out.
  Vec3 SaveCacheRotation{0}, SaveCachePosition{0};
  Vec3 NewRotation{0}, NewPosition{0};

  void ChangeBulletNumberForDeadEye();
  void MarkPoints(Vec3 point, SceneObject& marked);
  void KillEnemies();
  void SetShotPositionForPlayer();
  Routine KillAllEnemy();
  void CheckHeadShotForRedEye(SceneObject& head);
  void CreateEffects(const SceneObject& mark);
  void ResetMarks();
  void ReturnDefaultRotationAfterShot();
  // The local position `direction` units to the object's left.
  static Vec3 LeftPosition(const SceneObject& object, float direction);

 private:
  void OnStart() override;

  void FindEnemies();
  void SlowEnemiesDown();
  void ReleaseEnemies();
  void Shoot(SceneObject& marked, const SceneObject& mark);
};

// An armed enemy: his live body, his shot at the player, his death, his ragdoll and his dropped gun. His
// behaviour graph decides when he shoots, by playing the animation that calls Fire.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"
#include "platform/tween/Tween.h"

class AimSolver;
class Animator;
class ArmSolver;
class Collider;
class EnemyLevelManager;
class KRV_Health;
class KRV_PoolerManagerCenter;
class LookAtSolver;
class ObjectTemplate;
class PathAgent;
class PlayerController;
class RigidBody;
class TargetIndicator;
namespace KRV_Tools::AI {
class StateController;
}

// The parts of one body variant, on that variant's object.
class EnemyChild : public Component {
 public:
  Ref<SceneObject> Weapon;
  Ref<SceneObject> FirePoint;
  Ref<AimSolver> aimIK;
  Ref<ArmSolver> armIK;
  Ref<LookAtSolver> LookAtIk;
  std::vector<Ref<Collider>> _colliders;
  Ref<SceneObject> _Hips;
  Ref<SceneObject> _headBone;
};

class EnemyController : public Component {
 public:
  // Shooting. Fire hurts the player only while he is exposed and the line to his eye is clear.
  void Fire();
  void BulletSpawnAndSetTarget();
  void lineCastCheckAndCreateParticle();
  void SetdisableAttackToPlayer(bool value) { _disableAttackToPlayer = value; }
  void AimIkActivate(float weight, float transitionTime);
  void RotateToPlayer();
  // Brings the root to where an animation has carried the hips.
  void ChangeBodyRotationForAnim();

  // Dying. An enemy dies once, however often this is called.
  void EnemyDead();
  void RagdolActivate();
  void RagdolRigibodyDisable();
  // Takes the tag off the hit colliders, so that shots no longer count on them.
  void DisableColliders();
  void EnableColliders();
  // Tosses the gun out of his hand.
  void RiffleForceUp();
  void DisableWeapon();

  // Being seen.
  void SetIndicatorActive();
  void SetIndicatorOn();
  void SetIndicatorOff();
  void SetOutline(bool on, Color color);

  // Null when the player has none.
  PlayerController* FindPlayerController() const;

  Ref<SceneObject> _player;  // when unset, found by his tag
  bool _outline = false;
  bool _Indicator = false;  // marked from the start
  Color _outlineColor = kWhite;
  bool _boss = false;
  float _randomStartMoveMaxValue = 3;  // these two and `_runSpeed` have no effect
  float _randomWaitInPatrol = 5;
  int StartBullet = 2;  // shots in a magazine
  int CurrentBullet = 2;
  float _runSpeed = 6;
  bool _disableAttackToPlayer = false;
  int _damage = 25;
  bool _isDead = false;

  Ref<Animator> _CurrentAnimator;
  std::vector<Ref<Collider>> _Collider;   // each with a rigid body; together the ragdoll
  std::vector<Ref<Animator>> _Animators;  // one for each body variant; the last active one is live
  Ref<AimSolver> currentAimIK;
  Ref<LookAtSolver> LookAtIk;
  Ref<ArmSolver> currentArmIK;
  float _riffleForceSpeed = 0;  // the push on the dropped gun
  Ref<TargetIndicator> IndicatorOn;
  Ref<TargetIndicator> IndicatorOff;
  Ref<SceneObject> _riffleEnemy;  // his gun
  Ref<KRV_Health> _health;
  Ref<PathAgent> _pathAgent;
  Ref<KRV_Tools::AI::StateController> _stateController;
  Ref<EnemyLevelManager> _enemyLevelManager;

  Ref<KRV_PoolerManagerCenter> PoolerCenter;
  Ref<ObjectTemplate> SpawnBullet;
  Ref<ObjectTemplate> HitEffect;
  LayerMask _HitEffectMask;
  Ref<SceneObject> SpawnBulletPoint;
  Ref<ObjectTemplate> DamageBulletNumber;
  Event<> FireEvent;
  Event<> DeadEvent;
  bool _rotateToPlayer = false;
  Ref<SceneObject> TempObj;  // the pooled object taken last
  Ref<RigidBody> rb;         // of the dropped gun

 private:
  void OnStart() override;
  void AdoptBody(const EnemyChild& body);
  // Where the line from his muzzle to the eye of the player is blocked.
  std::optional<Vec3> ObstacleBefore(const PlayerController& player) const;
  void CountKill() const;
  Routine FreezeRagdollLater();
  void WeaponDestroyer(SceneObject& gun);

  Tween _aimTween;
};

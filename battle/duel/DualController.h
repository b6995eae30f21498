// The quick-draw duel. A marker sweeps along a bar; where the player's tap stops it decides who falls. The
// outcome reaches the level through the two relays.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "toolkit/events/CustomEvent.h"
#include "toolkit/pool/Spawners.h"

class Animator;
class EnemyLevelManager;
class KRV_AudioEvent;
class PlayerController;
class RankData;
class UiImage;
class UiSlider;
class UiText;

class DualController : public Component {
 public:
  enum class Grade { None, Win, BothHit, Miss };

  // The bar's zones, bounds included: a win in the middle, and both hit on either side of it.
  static constexpr float kWinFrom = 0.41f;
  static constexpr float kWinTo = 0.59f;
  static constexpr float kBothHitFrom = 0.25f;
  static constexpr float kBothHitTo = 0.75f;

  // Arms the time-out.
  void TimerOverStart();
  // The shot button. Only the first tap counts.
  void StopAndShot();
  void ShotToTarget();
  // The player's shot lands in his animation. A duel resolves once.
  void FirePlayer();
  void KillByTimeOver();
  void WeaponActive();
  void SuccessLevel();
  void FailLevel();

  Ref<UiSlider> _slider;
  float SliderSpeed = 0.7f;  // seconds for one sweep
  float KillTimeOver = 5;
  float CurrentValue = 0;  // of the bar at the tap
  Ref<Animator> _animator;
  Ref<Animator> _EnemyAnimator;
  Ref<PlayerController> _playerController;
  Ref<EnemyLevelManager> _enemyLevelManager;
  Ref<KRV_AudioEvent> PlayerGunSound;
  Ref<KRV_AudioEvent> EnemyGunSound;
  Ref<CustomEvent> SuccessEvent;
  Ref<CustomEvent> FailEvent;
  Ref<SceneObject> DuelUI;
  Ref<KRV_Instantiate_Pooler> PlayerBlood;
  Ref<KRV_Instantiate_Pooler> EnemyBlood;
  Ref<SceneObject> PlayerWeapon;
  std::vector<Ref<RankData>> _rankData;  // the opponent takes one of their names and flags
  Ref<UiText> _nickNameText;
  Ref<UiImage> _flagImage;  // optional
  Ref<UiText> LevelNumberText;
  Ref<SceneObject> NickNameRoot;
  Grade _success = Grade::None;
  bool _playerDead = false;  // the time-out's shot has begun
  Tween _tween;              // of the marker

 private:
  void OnStart() override;
  void Win();
  void Lose(float failDelay);
  Routine GunSound();
  Routine DelayKill();

  bool _resolved = false;
};

// On the player's duel model: passes its animation events on.
class DuelEvent : public Component {
 public:
  void DuelShotAnim() { _dualController->FirePlayer(); }
  void WeaponActive() { _dualController->WeaponActive(); }

  Ref<DualController> _dualController;
};

// The player's shooter, one in every level scene: he walks from cover to cover, leans out, fires and reloads,
// is hurt when he stays out too long, and uses the level's boosters. Each group below has a source file of
// its name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"
#include "platform/tween/Tween.h"

class Animator;
class BoosterData;
class BoosterDataList;
class CharacterManager;
class DailyQuestManager;
class DeadEyeController;
class EnemyLevelManager;
class FeedbackPlayer;
class FpsAnimController;
class KRV_AudioEvent;
class KRV_Combo;
class KRV_EventManager;
class KRV_Health;
class KRV_PoolerManagerCenter;
class LevelProgressController;
class MenuController;
class MoneyController;
class ObjectTemplate;
class OstraAnalytics;
class PathAgent;
class PlayerTrigger;
class SaveLoadManager;
class SkinnedRenderer;
class TweenPlayer;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class VirtualCamera;
class Weapon;
class WeaponManager;
struct RayHit;
namespace KRV_Tools::Tools {
class KRV_Instantiate_Pooler;
}

class PlayerController : public Component {
 public:
  static constexpr int kGroundLayer = 6;

  // ---- The rig and its peers

  Ref<Animator> _animator;  // of the body
  Ref<FpsAnimController> fpsAnimController;
  Ref<KRV_Health> _health;
  Ref<PathAgent> _pathAgent;
  Ref<SceneObject> _camera;                       // every ray starts here
  Ref<SceneObject> HeadTargetPoint;               // what enemies aim at
  std::vector<Ref<SceneObject>> _shootingPoints;  // what their bullets fly to
  bool HorseBonusLevel = false;                   // he rides, mounted on `_HorseParent`
  Ref<SceneObject> _HorseParent;
  bool BonusLevel = false;

  Ref<KRV_EventManager> _eventManager;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MenuController> _menuController;
  Ref<MoneyController> _moneyController;
  Ref<OstraAnalytics> ostraAnalytics;
  Ref<EnemyLevelManager> _enemyLevelManager;
  Ref<DeadEyeController> _deadEyeController;
  Ref<WeaponManager> _weaponManager;
  Ref<CharacterManager> _characterManager;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<LevelProgressController> _levelProgressController;
  Ref<DailyQuestManager> _dailyQuestManager;

  void AnimTrigger(std::string_view name);
  // One step of the daily quests of that kind.
  void CountQuest(const std::string& kind);

  // ---- The level's statistics, which a revive keeps

  int _totalShot = 0;   // shots whose ray hit anything
  int _MissesShot = 0;  // ordinary shots that hit something other than an enemy
  int _enemyShot = 0;   // shots on enemies and on keys
  int _headShootStat = 0;
  int _killedStat = 0;
  int EnvironmentKillStat = 0;  // living enemies caught in a blast
  int HorsemanKillNumber = 0;
  int PlayerDieNumber = 0;
  int PlayerMaxCombo = 0;

  // ---- Firing

  // The level's weapon mode. Where several are set, the last decides the clip.
  bool _pistol = false;
  bool _doublePistol = false;
  bool _Rifle = false;
  bool _shootGun = false;
  int _pistolBullet = 6;
  int _sniperBullet = 2;
  int _shootGunBullet = 2;
  int _currentBulletNumber = 0;
  int _damage = 100;
  float _reloadSpeed = 1;  // seconds
  bool _firstBulletFired = false;
  bool _reloadingNow = false;
  float currentReloadTimer = 0;  // 0 to 1
  Event<> FireEvent;

  std::vector<Ref<SceneObject>> _currentWeapons;  // the first-person models, each with a Weapon
  std::vector<Ref<SceneObject>> _Guns;            // pistol, second pistol, rifle, shotgun
  Ref<SceneObject> PistolRightHandRoot;
  Vec3 DefaultGunPosition{0};
  Vec3 DefaultGunRotation{0};
  Ref<FeedbackPlayer> _feedbacks;
  Ref<TweenPlayer> _tweenWeaponAnimation;

  Ref<UiText> BulletNumber;
  Ref<SceneObject> BulletNumberParent;
  std::vector<Ref<SceneObject>> _bulletImageList;
  Ref<UiImage> _reloadImage;
  Ref<SceneObject> _reloadImageObjects;
  Ref<SceneObject> ReloadingWarnText;

  // One pull of the trigger.
  void Fire();
  // The bus hears of the level's first shot, from which on the exposure clock runs.
  void NoteShotFired();
  void ReloadBulletsForWeapon();
  // Starts a reload if the clip is empty.
  void ReloadAnim();
  void OnUpdateReloadBar();
  void OnCompletedLoadingReloadBar();
  void UpdateBulletText();
  void UpdateBulletImage() { UpdateBulletText(); }
  void RemoveBulletImageFromList();
  void WeaponEffectAndSound();
  void ReloadSound();
  void SetReloadSpeed(float seconds) { _reloadSpeed = seconds; }
  void AssignCurrentWeapon(SceneObject& weapon);
  // Null with empty hands.
  Weapon* FirstWeapon() const;
  void ActivatedSelectedWeapon();
  void PistolActive();
  void DoublePistolActive();
  void SniperActive();
  void ShotgunActive();
  void SetPistolPositionForDuel();
  void SetPistolPositionBack();

  // ---- HitTest

  LayerMask _layerMask = LayerMask::All();  // what the shot and the crosshair see
  Ref<KRV_Combo> _combo;
  Ref<SceneObject> _weaponShootPoint;  // moved to each hit, for the two spawners
  Ref<KRV_Tools::Tools::KRV_Instantiate_Pooler> _bloodParticle;
  Ref<KRV_Tools::Tools::KRV_Instantiate_Pooler> _GroundParticle;
  Ref<KRV_PoolerManagerCenter> PoolerCenter;
  Ref<ObjectTemplate> SpawnBullet;
  Ref<ObjectTemplate> MuzzleEffect;
  Ref<ObjectTemplate> DecalEffect;
  Ref<SceneObject> TempObj;  // the pooled effect taken last

  bool LastSlowMotionBulletCancel = false;
  bool _slowMotionLastBulletActive = false;  // stays set: the view never returns to cover afterwards
  Ref<ObjectTemplate> _lastSlowMotionBullet;
  Ref<SceneObject> _indicator;
  Ref<SceneObject> _pistolDotMiddle;

  Ref<SceneObject> _sniperDot;
  Ref<SceneObject> _pistolDot;
  Ref<UiImage> screenPistol;  // the images of the two dots
  Ref<UiImage> screenSniper;

  static constexpr float kCrosshairReach = 100;  // metres
  // The crosshair rests on an enemy or a key within its reach.
  bool IsOnTarget() const;
  void RaycastCheckWhenFire();
  int GetBonusDamage() const;
  void CountHeadShot();
  void BulletSpawnAndSetTarget(Vec3 point);
  void MuzzleEffectOnWeapon();
  void DecalEffectOnGround(Vec3 point, Vec3 normal);

  // ---- Cover

  Ref<PlayerTrigger> _currentPlayerTrigger;
  bool PlayerIsMoving = false;
  bool _focusActive = false;  // armed: he may lean out and fire
  bool _shootZoom = false;    // the aim view is up
  bool CoverAnim = true;
  float _transitionTime = 1;        // seconds to settle into a seat
  float _aimSpeed = 0;              // seconds to go into and out of the aim view
  float _afterShootReturnTime = 1;  // seconds from a shot back to cover
  float FocusScreenBlackAlpha = 0.9f;

  LayerMask _zoomMask;
  LayerMask _normalMask;
  LayerMask _OnlyUi;
  LayerMask _EverythingNormal;
  Ref<VirtualCamera> _playerFollowCamera;
  Ref<SceneObject> _playerFollowCameraRoot;
  Ref<FeedbackPlayer> _FeedbackSniperStabile;  // the sway of an aimed gun
  Ref<SceneObject> _shootingTarget;            // what the body's aim follows
  Ref<SceneObject> _headBone;
  Ref<SceneObject> _zoomCameraWeaponRoot;
  Ref<SceneObject> _weaponRoot;
  Ref<SceneObject> _weaponRootLeft;
  Ref<SkinnedRenderer> _armMesh;

  Ref<SceneObject> _focusButton;
  Ref<SceneObject> aimCancelButton;
  Ref<SceneObject> _screenImageSniper;  // the rifle's scope
  Ref<UiImage> screenSniper2;           // its image
  Ref<SceneObject> _screenImagePistol;
  Ref<SceneObject> _DeadEyeImage;
  Ref<UiImage> _focusPistolShooting;  // the vignette
  std::vector<Ref<SceneObject>> DisableTheseObjectWhenZoom;
  Event<Ref<SceneObject>> SettingOff;  // for that cover

  void MoveAnotherPoint(Ref<SceneObject> cover);
  void SetPositionCharacter(const SceneObject& seat);
  // 0 is the left-hand pose, 1 the right-hand one.
  void SneakyAnim(int value);
  void FocusButtonActive();
  // Hides the focus button either way.
  void SetFocusActive(bool value);
  void DisableAllSettings();
  void AimDisable();
  void SetAimSpeed(float seconds);
  void NormalMaskStart();
  void ZoomMaskStart();
  void OnlyUiRender();
  void CameraNormal();
  void FocusSniperShooting(bool on);
  void FocusPistolShooting(bool on);
  void _zoomCameraWeaponRootActive(bool on);
  void ShootingTargetToCamera();
  void ShootingTargetToHead();
  // `value` is whether they are shown.
  void DisableObjectWhenZoom(bool value);
  void SetLeaningOut(bool leaning);
  void ShowFirstPersonWeapons(bool shown);
  // Dead-eye mode and bonus levels tint the aim view, and leave the exposure bar alone.
  bool HasDeadEyeView() const { return RedDeadEye || BonusLevel; }

  // ---- Exposure

  float _shotableTime = 3;  // seconds he may stay out before enemies can hit him
  float timer = 0;
  bool TimerStarter = false;
  bool _canShootable = false;  // exposed
  bool IsDead = false;
  Event<> PlayerDead;
  Event<> PlayerGetDamage;

  Ref<UiImage> _attentionBar;
  Ref<SceneObject> _attentionText;
  Color _colorAttention = kWhite;
  Ref<UiImage> _damageCircle;
  Ref<TweenPlayer> _damageAnim;
  Ref<SceneObject> _healthBar;
  Ref<UiImage> _healthBar1;
  Ref<UiImage> _healthBar2;

  void DamageTimer();
  void SetTimerStarter(bool on);
  void ResetDamageTimer();
  void SetCanshootableBar(bool on);
  void SetColorCanshootableBar(Color color);
  void GetDamageFromEnemy(const SceneObject& enemy, int damage);
  // He dies, exposed or not.
  void Succumb(const SceneObject& killer);
  void SetDamageCircle();
  void Revive();

  // ---- LevelEnd

  bool Success = false;
  bool FailLevel = false;
  Ref<SceneObject> StartAgain;  // the fail screen
  Ref<SceneObject> InGame;
  Ref<SceneObject> LevelCompletedEvent;

  static constexpr char kHealthKey[] = "PlayerHealth";  // the health that carries over to the next level

  void SetHealthForLoad(float health);
  void SuccessLevelCompleted();
  void FailLevelFunc();
  void FailButtonInFailWindow();

  // ---- Boosters

  bool IsLevelStart = false;
  std::vector<Ref<BoosterData>> _SelectedBoosterDatas;
  Ref<BoosterDataList> _BoosterDataList;
  Ref<SceneObject> _DeadEyeButtonParent;  // of all the booster buttons
  bool _DynamiteActive = false;
  bool _DoubleGunActive = false;
  bool _InfiniteBulletActive = false;
  bool RedDeadEye = false;  // shots place marks

  Ref<ObjectTemplate> _DynamiteObject;
  float _DynamiteBombTime = 0;  // seconds from the throw
  Ref<KRV_AudioEvent> _throwDynamiteSound;
  Vec3 ThrowPosition{0};  // zero until an aiming shot has hit something

  int _healPercent = 50;
  int _healNumber = 0;
  Ref<ObjectTemplate> HealParticle;
  Ref<SceneObject> HealParticleSpawnPoint;
  float _healParticleDestroyTime = 2;
  Ref<UiButton> _healButton;
  Ref<UiText> _healButtonText;

  int _DeadEyeNumber = 0;
  Ref<UiText> _DeadEyeButtonNumberText;
  Ref<ObjectTemplate> _DeadEyeScreenEffect;  // its fifth child counts the marks
  Ref<SceneObject> _deadEyeScreenEffectTemp;
  Ref<UiText> MarkNumberText;
  Ref<VirtualCamera> _deadEyeCamera;
  Ref<UiImage> _DeadEyeIcon;
  Color _DeadEyeIconColor = kWhite;
  Tween DeadEyeIconTween;
  bool deadEyeOnce = false;  // the icon's pulse has started

  void LevelStarted();
  void CheckBoosterButtonWhenLevelIsStart();
  // The presses of the five kinds of booster button.
  void DynamiteActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster);
  void DeadEyeActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster);
  void CheckHealParticle(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster);
  void InfiniteBulletActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster);
  void DoubleGunActive(Ref<UiText> count, Ref<SceneObject> button, Ref<BoosterData> booster);
  void BoosterDataSave();
  void ActivateDoubleGun();
  void ActivateInfiniteBullet();
  // The arm's animation calls it when the stick leaves the hand.
  void ThrowDynamite();
  void DeadEyeScreenAnimOpen();
  void DeadEyeScreenAnimClose();
  void CheckDeadEyeActiveAndRepeat();
  int CalculateMarkNumber() const;
  // What one heal gives.
  int Get25PercentHealthValue() const;
  // Gifts of heal packs and dead-eye charges: counted apart, and added to the stock of the booster of that
  // kind, which is what a level draws on.
  void IncreaseHealNumber(int amount);
  void IncreaseDeadEye(int amount);

 private:
  void OnStart() override;
  void OnFrame() override;

  static constexpr int kEndlessClip = 9999999;

  void ShowShot();
  void ShowGun(int index);
  Routine DelayNexFrameForShooting();

  void UpdateCrosshair();
  // False when the shot became the last bullet.
  bool HitEnemy(const RayHit& hit);
  void HitAnimal(const RayHit& hit);
  bool IsLastBullet(const SceneObject& struck) const;
  void FireLastBullet(const RayHit& hit);
  void MoveImpactMarker(const RayHit& hit);
  SceneObject* TakePooled(const Ref<ObjectTemplate>& effect);

  void SetCullingMask(LayerMask mask);
  void Die(const SceneObject& killer);
  void RestartProgressBlock();

  void SpendBooster(UiText& count, BoosterData& booster);
  // To the first booster of the kind that the word names.
  void GiveBooster(std::string_view word, int amount);
  void RefuseBooster(SceneObject& button, const std::string& message);
  Routine BurnFuse(Ref<SceneObject> stick);

  Tween _reloadTween;
  Tween _damageCircleFade;
};

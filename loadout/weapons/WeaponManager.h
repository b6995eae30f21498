// The player's weapons in a level scene: their saved progress, the selected pistol and rifle, the models in
// his hands, and the gun shop's buttons and upgrades. The weapon assets outlive it and keep what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loadout/weapons/WeaponData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Tween.h"

class KRV_AudioEvent;
class MoneyController;
class PlayerController;
class SaveLoadManager;
class UIAnimation;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class UnlockButton;
class UnlockController;
class WeaponPreview;
namespace KRV_Tools::Variables {
class KRVIntVariables;
}

class WeaponManager : public Component {
 public:
  static constexpr int kThirdPersonLayer = 10;
  static constexpr int kPreviewLayer = 11;
  static constexpr int kFirstPersonLayer = 12;

  // Raised after every selection, whether or not it changed anything.
  static inline Event<> OnWeaponSwitch;

  Ref<MoneyController> _MoneyController;
  Ref<::UnlockController> UnlockController;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<PlayerController> _playerController;
  Ref<UiWindowManager> _uiWindowManager;

  // ---- The selection and the save

  Ref<WeaponDataCenter> weaponDataCenter;
  // The names of the selected weapons.
  std::string SelectedPistolIndex;
  std::string SelectedRifleIndex;
  int _returnweaponIndex = 0;  // of the last look-up by name that found something

  void LoadSelectedAndUnlockWeapons();
  void SaveSelectedAndUnlockWeapons();
  // Does not ask whether the weapon is owned.
  void SelectCurrentWeapon(std::string weaponName, WeaponType weaponType);
  const std::string& SelectedName(WeaponType kind) const;
  WeaponData& SelectedWeapon(WeaponType kind);
  // An unknown name gives the result of the last look-up that found something.
  int ReturnWeaponIndexByName(std::string_view name, WeaponType kind);
  // 0 for an unknown name.
  float ReturnWeaponDamageByName(std::string_view name) const;
  // The first weapon for sale whose level is above the selected one's, or -1.
  int ReturnPistolHigherLevelThanCurrent();
  int ReturnRifleHigherLevelThanCurrent();
  void GetRemoteParameters();

  // ---- The models in the hands

  Ref<SceneObject> FpsLeftHand;
  Ref<SceneObject> FpsRightHand;
  Ref<SceneObject> PlayerLeftHand;
  Ref<SceneObject> PlayerRightHand;
  Ref<SceneObject> DynamiteInHand;
  Ref<SceneObject> DynamiteInHandFPS;
  std::vector<Ref<SceneObject>> CreatedWeaponList;

  // Also hands the player the weapon's damage and sway.
  void CreateSelectedWeaponOnHands();
  // `value` is whether the guns are shown; the dynamite is shown otherwise.
  void HideGunsAndActivateDynamite(bool value);
  void ChangeLayersOfWeapon(SceneObject& weapon, int layer);

  // ---- The shop's buttons

  Ref<KRV_Tools::Variables::KRVIntVariables> _Money;  // the stars
  Ref<ObjectTemplate> Button;
  Ref<SceneObject> ButtonLayoutParentPistol;
  Ref<SceneObject> ButtonLayoutParentRifle;
  Ref<WeaponPreview> _WeaponPreview;
  Ref<SceneObject> EquipWindow;
  Ref<UiButton> EquipYesButton;
  Ref<SceneObject> PurchaseWindow;
  Ref<SceneObject> NotEnoughMoney;
  Ref<UiButton> BuyButton;
  Ref<UIAnimation> UIAnimationStar;
  Ref<Sprite> LockSprite;
  std::vector<Ref<UnlockButton>> CreatedPistolButtonList;
  std::vector<Ref<UnlockButton>> CreatedRifleButtonList;

  void CreatePistolUnlockButtons();
  void CreateRifleUnlockButtons();
  // Shows stars being spent on `target`; call it before they are taken.
  void ScoreUpdate(SceneObject& target, int RemoveScore);

  // ---- Upgrades

  Ref<WeaponPreview> weaponPreview;
  int IncreaseLevelPrice = 10;
  int IncreaseDamage = 10;
  int IncreaseRange = 2;
  int IncreaseStability = 2;
  Event<> WeaponIncreaseNewLevel;
  Event<> NoMoney;

  // Shows the upgrade button for that weapon, and binds it to `SetUpgrade`.
  void UpgradeButtonCheck(WeaponData& weaponData);
  // Pays for an upgrade or, when money is short, asks for a video.
  void SetUpgrade(WeaponData& weaponData);
  void IncreaseLevel(bool FreeUpdate, WeaponData& weaponData);
  void ShowRewardedWeaponUpgrade();
  void RewardVideoSuccessForPlayerUpgrade();
  void RewardVideoFailedForPlayerUpgrade();
  void RewardVideoClosedForPlayerUpgrade() { RewardVideoSuccessForPlayerUpgrade(); }
  // Moves the step on, so that videos grant 1, 2, 3, 1, 2, 3 ... upgrades.
  void RewardedMultiplier();
  void UpdateRewardedMultiplierUI();

  Ref<UiButton> UpgradeButton;
  Ref<SceneObject> UpgradeMaxButton;
  Ref<UiText> UpgradePriceText;
  Ref<SceneObject> UpgradeAdsImage;
  Ref<UiText> RWMultiplierText;
  Ref<UiText> MaxLevelText;
  Ref<SceneObject> MoneyEffect;
  Ref<KRV_AudioEvent> clickButtonSound;
  Ref<KRV_AudioEvent> UpgradeButtonSound;
  Ref<WeaponData> weaponDataCache;       // the weapon that a rewarded upgrade is for
  int WeaponUpgradeMultiplierForRW = 0;  // 0 to 2
  bool DelaySuggestEvent = false;        // set a second after the start step

  int _maxLevelIndex = 5;  // pips in a level
  Ref<ObjectTemplate> LevelIndexImage;
  Ref<SceneObject> LevelIndexParent;
  Ref<SceneObject> LevelIndexRoot;
  Color _LevelIndexColor;
  Color _LevelIndexNoneColor;
  std::vector<Ref<UiImage>> _levelIndexImages;
  Tween _tween1;
  Tween _tween2;

  void CreateLevelIndexImage();
  void SetLevelIndex(const WeaponData& weaponData);

  // ---- The two homes of the upgrade group

  static constexpr Vec2 kUpgradeGroupInShop{291, -100.9f};
  static constexpr Vec2 kMaxTextInShop{99, 68};

  Ref<SceneObject> ButtonsParent;  // the upgrade group
  Ref<SceneObject> ButtonsMovePoint;
  Ref<SceneObject> TopPanelPoint;
  Ref<UiText> MaxText;
  Ref<UiImage> PistolMainMenuImage;
  bool _ButtonsMovedToMainMenu = false;

  // Only when the remote settings want the group on the home screen.
  void CreateUpgradeGunButtonInMenu();
  // 0 for the pistol, 1 for the rifle.
  void MoveUpgradeButtonToMainMenu(int indexType);
  void MoveUpgradeButtonToGunStore();

 private:
  void OnWake() override { LoadSelectedAndUnlockWeapons(); }
  void OnEnable() override;
  void OnStart() override;

  int FirstForSaleAbove(const std::string& selectedName, WeaponType kind);
  void PutInHands(const WeaponData& weapon);
  SceneObject& CreateInHand(const WeaponData& weapon, SceneObject& hand, Vec3 offset);
  bool IsInHands(const WeaponData& weapon) const;
  void HandOverStats(const WeaponData& weapon);

  void BuildShop();
  void CreateUnlockButtons(WeaponType type, SceneObject& parent, std::vector<Ref<UnlockButton>>& created);

  bool CanPayUpgrade(const WeaponData& weapon) const;
  void ShowUpgradePrice(const WeaponData& weapon);
  void PayUpgrade(const WeaponData& weapon);
  void AdvancePip(WeaponData& weapon);
};

#pragma once

#include <string>

#include "loadout/weapons/WeaponData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/KRVScoreUpdater.h"

class KRV_AudioEvent;
class TweenPlayer;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;
class WeaponManager;
class WeaponPreview;

// One weapon's card in the gun shop. A press previews the weapon; buying and equipping each go through a
// confirm button that comes up on the card. Its object carries the card's own button.
class UnlockButton : public Component {
 public:
  static inline Event<SceneObject&> OnClicked;        // with the card whose weapon was equipped
  static inline Event<UnlockButton&> OnClickedCheck;  // with the card that opened its confirm button
  static inline Event<std::string> OnClickedReward;   // with a video's placement

  // Dresses a new card for its weapon.
  void Present(WeaponManager& manager, WeaponData& weapon);
  void PreviewWeapon();

  void EquipWindowOpen();
  void UseThisWeapon();
  void ThisWeaponSelected();
  void AssignBuyToButton();
  // Also equips it.
  void BuyFromStore();
  // Flashes the buy button red.
  void NoMoney();
  void RevertNormalColorToBuyButton();

  void CheckButtonSelectedOrNot();
  void CheckThisSameOrNOt(SceneObject& equipped);
  void CheckConfirmButton(UnlockButton& opened);
  void DisableButtonAsLock();
  bool RewardedWatched() const { return true; }

  Ref<WeaponManager> weaponManager;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<UiImage> SelectedImage;  // the frame
  Ref<UiImage> weaponImage;
  Ref<SceneObject> UseButton, BuyButton;
  Ref<UiButton> ConfirmButton;
  Ref<WeaponPreview> weaponPreview;
  Ref<UiText> _PriceText;
  int Price = 0;  // stars
  std::string WeaponName;
  ::WeaponType WeaponType = ::WeaponType::Pistol;
  Ref<WeaponData> weaponData;
  Ref<UiText> _levelText;
  Ref<SceneObject> _LevelNumbersParent;
  Ref<UiText> _ComingSoonText, _unlockLevelText;
  Ref<KRV_AudioEvent> _EquipButtonSound, _ConfirmButtonSound, _MoneyButtonSound, FailSound;
  Event<> BuyEvent, NotEnough;
  Ref<UiImage> CurrentBuyImage;
  // Held for the scene.
  Ref<SceneObject> RewardButton;
  Ref<TweenPlayer> _NoBuyAnimFade;
  Ref<KRVScoreUpdater> _ScoreMoney;
  bool OnceColor = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool LevelReached() const;
  bool CanAfford() const;
  void ShowLocked(UiText& reason);
  void ShowUnequipped();
  void OpenConfirm(void (UnlockButton::*confirmed)());
  void Buy();
  void Refuse();
};

// The hat shop's counter: it checks purchases and puts the worn hat on the figures. It also fills the stats
// panel of the stat-upgrade screen (loadout/stats/StatsPanel.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "toolkit/values/KRVScoreUpdater.h"

class Animator;
class KRV_AudioEvent;
class PlayerPreviewButton;
class PlayerPreviewButtonCreater;
class PlayerPreviewData;
class SkinnedRenderer;
class UiButton;
class UiImage;
class UiWindowManager;
class UnlockController;
class WeaponManager;

class PlayerPreview : public Component {
 public:
  // The hat shop.

  void PreviewSkin(int /*code*/, const PlayerPreviewData& item) { PreviewHat(item); }
  void PreviewHat(const PlayerPreviewData& item);
  // These two open the button's confirm.
  void BuySkin(int code, const PlayerPreviewData& item, PlayerPreviewButton& button, UiImage& buyImage);
  void EquipSkin(int code, const PlayerPreviewData& item, PlayerPreviewButton& button);
  bool CanAfford(const PlayerPreviewData& item) const;
  // Stars too few for the item: tells the player, and the analytics what he wanted.
  void Refuse(const PlayerPreviewData& item, UiImage& buyImage);
  void RevertNormalColorToBuyButton();
  // Reports the spend; the button takes the stars.
  void DecreaseMoney(const PlayerPreviewData& item);
  // Puts the worn hat on both figures.
  void SelectHat();
  void ClearPreviewHats();
  void ClearPlayerHats();

  // Only hats have models.
  void PreviewTop(int /*code*/) {}
  void PreviewBottom(int /*code*/) {}
  void SelectTop() {}
  void SelectBottom() {}

  // The stats panel.

  void SetPlayerStats();
  static std::string RemoveLeadingZeros(std::string_view text);

  Ref<UnlockController> unlockController;
  Ref<UiWindowManager> _uiWindowManager;
  Ref<KRVIntVariables> _money;  // the stars
  Ref<KRVScoreUpdater> scoreUpdater;
  Ref<SceneObject> NotEnoughMoney, EquipWindow, BuyWindow;
  Ref<PlayerPreviewButtonCreater> Hats;
  Ref<KRV_AudioEvent> _notEnoughStarSound;
  Ref<SceneObject> HatPlayerParent, HatPreviewParent;
  std::vector<Ref<SceneObject>> CurrentPreviewHats, CurrentPlayerHats;
  Ref<UiImage> CurrentBuyImage;
  bool OnceColor = false;  // that image is flashing

  // For the kinds of item that have no models; nothing reads these.
  Ref<Animator> animator;
  Ref<SceneObject> rifle, pistol, Hat, Bottom, Top, Preview;
  Ref<UiButton> EquipYesButton, BuyYesButton;
  Ref<PlayerPreviewButtonCreater> Topslist, BottomList, HeadList;
  Ref<SkinnedRenderer> PlayerPreviewMesh, PlayerMesh;
  Ref<SceneObject> HatPreview, HatPlayer, TopPreview, BottomPreview;
  bool Test = false;

  Ref<WeaponManager> _weaponManager;
  // Each stat's value at every level, and its level.
  Ref<KRVFloatListVariables> PlayerHealthList, PlayerAimSpeedList, PlayerReloadSpeedList;
  Ref<KRVIntVariables> HealthCurrent, AimSpeedCurrent, ReloadSpeedCurrent;
  // Two sets of texts that show the same. Any may be left unset.
  Ref<UiText> HealthCurrentText, HealthNextText, AimSpeedCurrentText, AimSpeedNextText,
      ReloadSpeedCurrentText, ReloadSpeedNextText, DamageText, HealthLevelText, AimSpeedLevelText,
      ReloadSpeedLevelText, DamageLevelText;
  Ref<UiText> HealthCurrentText2, HealthNextText2, AimSpeedCurrentText2, AimSpeedNextText2,
      ReloadSpeedCurrentText2, ReloadSpeedNextText2, DamageText2, HealthLevelText2, AimSpeedLevelText2,
      ReloadSpeedLevelText2, DamageLevelText2;

 private:
  void OnWake() override;
};

// The character screen's detail view: one character's figure, level, stats and skills, and the one thing that
// can be done with him, which is to select, upgrade or buy him. The win and fail screens borrow it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CharacterButtonCreater;
class CharacterData;
class CharacterManager;
class CharacterPreview;
class KRV_AudioEvent;
class MoneyController;
class ObjectTemplate;
class PlayerController;
class PlayerPreview;
class SaveLoadManager;
class Shine;
class Sprite;
class UiButton;
class UiImage;
class UiParticles;
class UiText;
class UiWindowManager;
class WeaponManager;
class WeaponPreview;

class CharacterSettings : public Component {
 public:
  // The scales at which the screen leaves these two.
  static constexpr float kUpgradeButtonScale = 0.70834f;
  static constexpr float kPictureScale = 1.58f;

  // Showing a character.

  void ShowCurrentStatSelectedCharacter(int index);
  void UpdateSelectedCharacter();
  void CreateLevelIndexImage();
  void SetArrows(int index);
  void CheckButton(int index);
  void CheckUpgradeButtonColor(int index);

  // Buying and upgrading.

  // The stars are taken when they have flown to the button.
  void PurchaseCharacter(int index);
  void PurchaseTransferCompleted(int index);
  void ShowRewardedCharacterUpgrade();
  void RewardVideoSuccessForPlayerUpgrade();
  void RewardVideoFailedForPlayerUpgrade();
  // Grants like a video watched to its end.
  void RewardVideoClosedForPlayerUpgrade() { RewardVideoSuccessForPlayerUpgrade(); }
  void RewardedMultiplier();
  void UpdateRewardedMultiplierUI();

  // Effects.

  void SuccessUpgrade();
  void FailUpgrade();
  void LevelUpEffect();
  void SelectEffect();
  void RemoveComponent(Component& effect) { Destroy(effect); }

  // Placements.

  void UpgradeScreenSet();
  void UpgradeScreenForFailSet();
  void MoveCharacterScreenToMainMenu();

  // Skills and stories.

  void CreateBonusSkillButton(int index);
  // Opens the window of any of the four skills. `ResultText` is whether `SkillResult` is shown.
  void CreateDeadEyeBonusWindow(Ref<Sprite> picture, const std::string& characterName,
                                std::string_view SkillDescription, const std::string& SkillResult,
                                bool ResultText);
  void CreateInfoWindow();

  // Peers. The first three are looked up when the scene leaves them empty.
  Ref<CharacterButtonCreater> _characterButtonCreater;
  Ref<PlayerPreview> _playerPreview;
  Ref<CharacterManager> _characterManager;
  Ref<WeaponManager> _weaponManager;
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MoneyController> _moneyController;
  Ref<PlayerController> _playerController;
  Ref<CharacterPreview> _characterPreview;
  Ref<WeaponPreview> _weaponPreview;
  Ref<UiWindowManager> _uiWindowManager;

  // Views.
  Ref<SceneObject> HatMenus, CharacterButtonParent;
  Ref<UiButton> UpgradeButton, SelectButton, PurchaseButton, UnlockLevelButton;
  Ref<ObjectTemplate> LevelIndexImage;
  Ref<SceneObject> LevelIndexParent;
  Ref<UiText> UpgradePriceText, CharacterLevelText, CharacterNameText;
  Ref<SceneObject> particleEffect;
  Ref<UiText> PistolName, RifleName, UnlockLevelText, PriceText;
  Ref<SceneObject> UpgradeAdsImage;
  Ref<UiButton> ArrowPrevious, ArrowNext;
  Ref<SceneObject> _lockImage;
  Ref<Shine> _shine;
  Ref<UiImage> _RawImage;  // the figure's picture
  Ref<SceneObject> _onlyHomebase, _backArrow;
  Ref<UiText> RWMultiplierText;
  Ref<UiText> _healthTextCurrent, _AimSpeedCurrent, _ReloadCurrent;
  Ref<UiText> _healthTextNext, _AimSpeedNext, _ReloadNext;
  Ref<SceneObject> BonusSkillParent;
  // Child 0 of each badge is the skill's picture.
  Ref<ObjectTemplate> DeadEyeSkillButton, BonusDamageSkillButton, BonusHealthSkillButton,
      BonusReloadSpeedSkillButton;

  Ref<KRV_AudioEvent> MoneySpendSound, NoMoneySound, StarTransferSound, SelectSound, ArrowSound, LevelUpSound,
      LevelUpSound2;

  // Places. The first listener wired to the continue button leads on from the win screen.
  Ref<UiButton> ContinueButton;
  Ref<SceneObject> ArrowRoot, CharacterWindowRoot, WinRoot, CharacterButtonWindow;
  // Children: 0 and 2 close it, 3 the portrait, 4 the name, 5 the story, 6 the parent of the badges.
  Ref<ObjectTemplate> InfoWindow;
  Ref<SceneObject> InfoWindowParent;
  Ref<UiParticles> _particleLevel;
  Ref<SceneObject> _particleLevelParent;
  Color TextColor = kWhite;  // of the level, after a level-up
  // Children: 0 and 2 close it, 3 the picture, 4 the name, 5 the description, 6 the value.
  Ref<ObjectTemplate> SkillWindow;
  Ref<SceneObject> SkillWindowParent;
  Ref<SceneObject> FailRoot, FailButtonsRoot, UpgradeScreenBackground, MainMenuRoot, UpgradeButtonBar,
      HatButton;

  Tween _tween1, _tween2;  // the last pip's flash
  int CurrentIndexOfCharacter = 0;
  std::vector<Ref<UiImage>> _levelIndexImages;
  std::vector<Ref<SceneObject>> BonusSkills;
  int CharacterUpgradeMultiplierForRW = 0;  // 0 to 2; a video grants one upgrade more than this

 private:
  struct Skill;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  CharacterData& Character(int index) const;
  void Play(Ref<KRV_AudioEvent> sound);
  void ShowStats(const CharacterData& character);
  void ShowFigure();
  void SetArrow(UiButton& arrow, int target);
  void OfferSelection(int index);
  void OfferUpgrade(int index);
  void OfferPurchase(int index);
  void FinishPendingPurchase();

  void PlaceUnder(SceneObject& place);
  void PlaceAsOffer(SceneObject& place);
  void HideListAndWeapon();
  void ReturnToFailScreen();

  std::vector<Skill> SkillsOf(const CharacterData& character) const;
  SceneObject& OpenWindow(const ObjectTemplate& window, SceneObject& parent);

  int _pendingPurchase = -1;  // the character whose stars are in the air
};

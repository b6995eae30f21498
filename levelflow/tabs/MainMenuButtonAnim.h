#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class MoneyController;
class ObjectTemplate;
class SaveLoadManager;
class Sprite;
class UiButton;
class UiImage;
class UiText;
class UiWindowManager;

// One tab of the home screen's row. It is locked below its unlock level, opens its menu while every other tab
// closes, and on the level that unlocks it may lead the player through a tutorial (TabTutorials.cpp).
class MainMenuButtonAnim : public Component {
 public:
  static constexpr float kHiddenTitleY = -400;

  // With the tapped tab.
  static inline Event<MainMenuButtonAnim&> buttonClickDelegate;

  void ButtonClicked();
  void OpenButton();
  void CloseButton(MainMenuButtonAnim& tapped);
  void MenuTimer() { ++_menuTimer; }
  // The badge for keys that can be spent on a house.
  void CheckNotificationStatus();
  void CheckShopNotification() {}
  int LevelNumber() const;

  // The gun tutorial: this tab, the second pistol, the battle tab.
  void TutorialGunPoint();
  void GoBattleNow();
  void BattleStart();
  // The houses tutorial: this tab, the first house's key slot, its build button.
  void GoKeyPoint();
  void GoBuildButton();
  void DisableTutorial();
  void DisableHandTutorial();

  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MoneyController> _moneyController;
  Ref<UiWindowManager> _uiWindowManager;
  int _unlockLevel = 0;
  Ref<UiButton> _button;
  float Duration = 0.5f;
  float TargetPositionY = 50;             // when open
  float TargetPositionYStartPoint = 182;  // when closed
  Color SelectColor, NormalColor;
  Ref<UiImage> _buttonImage;
  Ref<SceneObject> Menu, Previews;
  Ref<UiText> ButtonTitle;
  Ref<Sprite> _lockedSprite;
  Ref<UiImage> _IconImage;
  Ref<UiText> _reachLevelText;
  Ref<SceneObject> HandTutorial;
  Ref<SceneObject> _HouseNotification;
  std::string _menuName;  // in analytics

  // A tutorial's root is its button, and its child 2 the hand.
  bool _TutorialForGun = false;
  Ref<ObjectTemplate> _Tutorial;
  Ref<SceneObject> TutorialPosition, GunButtonRoot;
  Ref<UiButton> BattleButon;
  bool _TutorialForMeta = false;
  Ref<ObjectTemplate> _TutorialMeta;
  Ref<SceneObject> TutorialMetaStartPosition;
  Ref<UiButton> _HouseButton, _HouseBuildButton;
  Ref<SceneObject> TempTutorial, TempTutorialMeta;

  int _menuTimer = 0;  // seconds
  bool ThisOpened = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void TakeRemoteUnlockLevel();
  void Lock();
  void Slide(float height, Color color, float titleHeight);
  void Report(const std::string& event) const;

  void StartTutorials();
  void StartGunTutorial();
  void StartHousesTutorial();
  Routine PauseBeforeBuildStep();
};

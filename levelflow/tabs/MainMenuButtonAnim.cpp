// A tab's lock, its opening and closing, and its badge.
#include "levelflow/tabs/MainMenuButtonAnim.h"

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "meta/map/HouseButton.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Translations.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

// Ties the tabs of the row together through a shared static event: a tap calls CloseButton on each
// enabled tab, and the tapped one then opens. OnStart settles the unlock level first, then locks
// the tab or starts its tutorials, and sets the badge. The time a menu stays open is counted by a
// repeating call and reported when the tab is tapped again or another one takes over.
void MainMenuButtonAnim::OnEnable() {
  buttonClickDelegate.Add(*this, &MainMenuButtonAnim::CloseButton);
  HouseButton::KeyStatusCheck.Add(*this, &MainMenuButtonAnim::CheckNotificationStatus);
}

// Both events are static and outlive the tab, so a listener left behind would be called on an
// object that may be gone.
void MainMenuButtonAnim::OnDisable() {
  buttonClickDelegate.Remove(*this);
  HouseButton::KeyStatusCheck.Remove(*this);
}

void MainMenuButtonAnim::OnStart() {
  // Has to come first, since the lock, the tutorials and the badge all compare with this level.
  // With an unlock level of 5, level 4 locks the tab, level 5 starts the tutorials and level 6
  // does neither.
  TakeRemoteUnlockLevel();
  if (LevelNumber() < _unlockLevel) Lock();
  if (LevelNumber() == _unlockLevel) StartTutorials();
  CheckNotificationStatus();
}

int MainMenuButtonAnim::LevelNumber() const { return _saveLoadManager->_OutputSceneIndexNumber; }

void MainMenuButtonAnim::TakeRemoteUnlockLevel() {
  if (_TutorialForGun) _unlockLevel = Remote().gun_menu_unlock_level;
  if (!_TutorialForMeta) return;
  const std::vector<int>& houseLevels = Remote().meta_house_unlock_level_Converted;
  // The list is tested for being empty because front() needs an element. If a tab has both
  // tutorial flags, the houses' level replaces the gun's; with neither flag the existing value
  // stays.
  const bool byLevel = !Remote().Meta_unlock_with_key && !houseLevels.empty();
  _unlockLevel = byLevel ? houseLevels.front() : Remote().meta_unlock_level;
}

void MainMenuButtonAnim::Lock() {
  _IconImage->sprite = _lockedSprite;
  _IconImage->SetNativeSize();
  SceneObject& icon = _IconImage->Object();
  icon.SetLocalPosition({0, 96, 0});
  icon.SetLocalScale(0.7f);
  icon.SetLocalRotation(kNoRotation);
  ButtonTitle->SetEnabled(false);
  _reachLevelText->SetText("LVL " + ToText(_unlockLevel));
  Show(_reachLevelText->Object());

  Event<>& clicked = _button->Clicked;
  // Listeners wired in the scene are switched off one by one, so a tap on the locked tab no longer
  // runs them and gives the toast added below.
  for (int i = 0; i < clicked.WiredCount(); ++i) clicked.SetWiredEnabled(i, false);
  // The text is put together now, so a later change of the unlock level would not reach it.
  clicked.Add(*_uiWindowManager, &UiWindowManager::ShowMessage,
              Translations::Of("Reach Lvl") + " " + ToText(_unlockLevel));
}

void MainMenuButtonAnim::CheckNotificationStatus() {
  // The badge is optional. Keys alone are not enough: a tab that is still locked shows none.
  if (_HouseNotification)
    Show(_HouseNotification, _moneyController->Key->Value > 0 && LevelNumber() >= _unlockLevel);
}

void MainMenuButtonAnim::ButtonClicked() {
  // Must come before the state below is set. This tab's own CloseButton runs too, and would
  // otherwise end the visit that is just beginning and stop its timer.
  buttonClickDelegate(*this);
  Report("MenuOpened:" + _menuName);
  ThisOpened = true;
  _menuTimer = 0;
  InvokeRepeating("MenuTimer", 0, 1, &MainMenuButtonAnim::MenuTimer);
  OpenButton();
}

void MainMenuButtonAnim::OpenButton() {
  Slide(TargetPositionY, SelectColor, 0);
  Show(Menu);
  // Scenes with a selectable character leave the previews out.
  if (!_uiWindowManager->_SelectableCharacter) Show(Previews);
}

void MainMenuButtonAnim::CloseButton(MainMenuButtonAnim& tapped) {
  if (&tapped != this) {
    Slide(TargetPositionYStartPoint, NormalColor, kHiddenTitleY);
    Hide(Menu);
    Hide(Previews);
  }
  // The other tabs slide back whether they were open or not, but only one with a visit under way
  // reports its time and stops its timer.
  if (!ThisOpened) return;
  Report("MenuClosed:" + _menuName + ":" + ToText(_menuTimer));
  CancelInvoke("MenuTimer");
  ThisOpened = false;
}

// Button, colour and title share one duration, so they arrive together. Opening brings the title
// to height 0, closing sends it to kHiddenTitleY.
void MainMenuButtonAnim::Slide(float height, Color color, float titleHeight) {
  tween::MoveLocalY(Object(), height, Duration);
  tween::Tint(*_buttonImage, color, Duration);
  tween::MoveLocalY(ButtonTitle->Object(), titleHeight, Duration);
}

void MainMenuButtonAnim::Report(const std::string& event) const {
  _moneyController->_OstraAnalytics->TrackDesignEvent(event);
}
